#pragma once
// The Gregorian calendar's month names and lengths: what the calendar window draws and
// what every date of the books is checked against (records/calendar_date.h).

#include <array>
#include <string_view>

namespace lx {

inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
    "December"};

// Divisible by 400, or by 4 and not by 100.
bool is_leap_year(int year);
// Days in a month (1 to 12) of a year; 0 for a month outside 1 to 12.
int days_in_month(int month, int year);

}  // namespace lx
