/*
 * Turns the day, month and year texts of entries, and ISO dates, into calendar dates, writes dates
 * as ISO text and counts days. Reading gives nothing as soon as one part fails: first_of_month()
 * joins the month and the year, and entry_date() and month_end_for_day_past() add the day to its
 * result. is_real_date() decides last in entry_date() and parse_iso_date(), while add_days() and
 * days_between() count on real dates and do not check them.
 */
#include "records/calendar_date.h"

#include <chrono>
#include <cstdio>

#include "records/field_codec.h"

namespace lx::data {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<int> year_number(std::string_view year) {
  year = trimmed(year);
  if (year.size() != 2 && year.size() != 4) return std::nullopt;
  int number = 0;
  for (const char c : year) {
    if (!is_digit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // Two digits turn over at 70: 69 is 2069 and 70 is 1970. Four digits must reach 1000, so "0989"
  // is refused.
  if (year.size() == 2) return number < 70 ? 2000 + number : 1900 + number;
  return number >= 1000 ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

bool is_real_date(const CalendarDate& date) {
  // The day is held against the length of its own month and year, so February 29 passes in 1988
  // but not in 1989.
  return date.year >= 1000 && date.year <= 9999 && date.day >= 1 && date.day <= days_in_month(date.month, date.year);
}

std::string iso_date(const CalendarDate& date) {
  // The remainders hold the parts to four, two and two digits. A negative part stays negative and
  // goes to the formatter below, as the digit arithmetic cannot write a sign. For the hundreds of
  // 1989, 1989 / 100 is 19 and 19 % 10 is 9.
  const int year = date.year % 10000;
  const int month = date.month % 100;
  const int day = date.day % 100;
  if (year >= 0 && month >= 0 && day >= 0) {
    // Every history line is dated: the usual case without the formatter.
    const auto digit = [](int value, int place) { return static_cast<char>('0' + value / place % 10); };
    return {digit(year, 1000), digit(year, 100), digit(year, 10), digit(year, 1), '-', digit(month, 10),
            digit(month, 1),   '-',              digit(day, 10),  digit(day, 1)};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
  return text;
}

std::optional<CalendarDate> parse_iso_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // A character that is no digit gives -1, which as a year or a day lies outside what
  // is_real_date() accepts.
  const auto number = [&](std::size_t from, std::size_t length) {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
      if (!is_digit(text[i])) return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
  if (!is_real_date(date)) return std::nullopt;
  return date;
}

std::optional<int> month_number(std::string_view month) {
  month = trimmed(month);
  // Three characters that start with a digit, such as "012", go on to the number branch and are
  // refused there for their length.
  if (month.size() == 3 && !is_digit(month[0])) {
    for (std::size_t m = 0; m < kMonthAbbreviations.size(); ++m) {
      bool same = true;
      for (std::size_t i = 0; i < 3; ++i) same = same && capital(month[i]) == kMonthAbbreviations[m][i];
      if (same) return static_cast<int>(m) + 1;
    }
    return std::nullopt;
  }
  if (month.empty() || month.size() > 2) return std::nullopt;
  int number = 0;
  for (const char c : month) {
    if (!is_digit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 12) return std::nullopt;
  return number;
}

std::optional<CalendarDate> entry_date(std::string_view day, std::string_view month, std::string_view year) {
  const std::optional<CalendarDate> first = first_of_month(month, year);
  if (!first) return std::nullopt;
  day = trimmed(day);
  int number = 0;
  std::size_t digits = 0;
  while (digits < day.size() && is_digit(day[digits])) number = number * 10 + (day[digits++] - '0');
  // "5." is the day 5 as the daily input lets it through; "5x" is no day.
  if (digits == 0 || (digits < day.size() && day.substr(digits) != ".")) return std::nullopt;
  CalendarDate date = *first;
  // The first of the month only lends its month and year. For "5.", "JAN" and "89" the result is
  // 1989-01-05; "31" with "APR" fails the check below.
  date.day = number;
  if (!is_real_date(date)) return std::nullopt;
  return date;
}

std::optional<CalendarDate> month_end_for_day_past(std::string_view day, std::string_view month, std::string_view year) {
  const std::optional<CalendarDate> first = first_of_month(month, year);
  if (!first) return std::nullopt;
  day = trimmed(day);
  if (day.ends_with('.')) day.remove_suffix(1);
  if (day.size() != 2 || !is_digit(day[0]) || !is_digit(day[1])) return std::nullopt;
  const int number = (day[0] - '0') * 10 + (day[1] - '0');
  const int last = days_in_month(first->month, first->year);
  // Only days the month lacks get through: 30 FEB 89 becomes 1989-02-28, while 28 is a real day
  // and 32 is in no month, so both give nothing.
  if (number <= last || number > 31) return std::nullopt;
  return CalendarDate{first->year, first->month, last};
}

std::optional<CalendarDate> first_of_month(std::string_view month, std::string_view year) {
  const std::optional<int> m = month_number(month);
  const std::optional<int> y = year_number(year);
  if (!m || !y) return std::nullopt;
  return CalendarDate{*y, *m, 1};
}

// Counts on a running number of days, so month ends, year ends and leap days carry over by
// themselves: 1989-12-31 plus 1 is 1990-01-01.
CalendarDate add_days(const CalendarDate& date, long days) {
  const std::chrono::sys_days start{std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
                                    std::chrono::day{static_cast<unsigned>(date.day)}};
  const std::chrono::year_month_day later{start + std::chrono::days{days}};
  return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
          static_cast<int>(static_cast<unsigned>(later.day()))};
}

// The first day is not counted: from 1989-02-28 to 1989-03-01 is 1, and equal dates give 0.
long days_between(const CalendarDate& from, const CalendarDate& to) {
  const auto day_number = [](const CalendarDate& date) {
    return std::chrono::sys_days{std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
                                 std::chrono::day{static_cast<unsigned>(date.day)}};
  };
  return static_cast<long>((day_number(to) - day_number(from)).count());
}

}  // namespace lx::data
