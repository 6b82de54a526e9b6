#pragma once
// Dates of the Gregorian calendar as the suite reads and writes them: the
// calendar window, the history's transactions and the file check all go by
// these, so a month has the same days everywhere.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar_months.h"

namespace lx::data {

// The three letters an entry and the rates store for a month.
inline constexpr std::array<std::string_view, 12> kMonthAbbreviations{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The month names and lengths, from the host layer where the calendar window finds them too.
using lx::days_in_month;
using lx::kMonthNames;
using lx::is_leap_year;

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};
// A day that exists, in a year of four digits.
bool is_real_date(const CalendarDate& date);
std::string iso_date(const CalendarDate& date);  // "1989-12-04"
// Whole days from `from` to `to` (negative when `to` is earlier); both real dates.
long days_between(const CalendarDate& from, const CalendarDate& to);
std::optional<CalendarDate> parse_iso_date(std::string_view text);
// The day `days` after `date` (before, when negative); a real date.
CalendarDate add_days(const CalendarDate& date, long days);

// The month a stored text names: its three letters in either case (JAN) or
// its number, blanks around it ignored. None for anything else.
std::optional<int> month_number(std::string_view month);
// The date an entry's day, month and year texts stand for: the day's leading
// number, the month as month_number() reads it, the year with four digits or
// two (89 is 1989, 25 is 2025). None when it is no real date.
// The last day of the month an entry names when its day is one that month
// lacks (30 FEB, 31 APR: a day 29 to 31): the day the entry was meant for is
// nearer that than any other. None for any other entry.
std::optional<CalendarDate> month_end_for_day_past(std::string_view day, std::string_view month, std::string_view year);
std::optional<CalendarDate> entry_date(std::string_view day, std::string_view month, std::string_view year);
// The first of the month the month and year texts name, when they do.
std::optional<CalendarDate> first_of_month(std::string_view month, std::string_view year);

}  // namespace lx::data
