/*
 * Computes month lengths under the Gregorian leap rule, by which 1900 is a common year and 2000 a
 * leap year.
 */
#include "platform/calendar_months.h"

#include <array>
#include <cstddef>

namespace lx {

bool is_leap_year(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int days_in_month(int month, int year) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps month - 1 inside kDays.
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace lx
