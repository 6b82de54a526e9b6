/*
 * Shows one month in a window and lets the arrow keys change the caller's month and year in place.
 * KEYCAL opens the window once; after each accepted arrow draw_month repaints the inside over the
 * old month. The grid is worked out from first_weekday_column and the length of the month. The
 * heading, the rule and the weekday letters go through the console, the day numbers straight to
 * the video page.
 */
#include "screens/calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "screens/key_codes.h"
#include "screens/screen_place.h"
#include "screens/tunes.h"
#include "screens/video.h"
#include "screens/window.h"
#include "platform/host.h"
#include "platform/calendar_months.h"

namespace lx {
namespace {

// The second remainder is needed because C++ keeps the dividend's sign: 0 gives -1, then 11, then
// month 12, while 13 gives month 1.
int month_in_range(int month) { return ((month - 1) % 12 + 12) % 12 + 1; }

struct CalendarPlace {
  int top, left;
};

CalendarPlace place_calendar(std::string_view position) {
  if (is_explicit_place(position)) {
    const ScreenPoint point = explicit_place(position);
    return {point.row, point.col};
  }
  // The numbered point is about the middle of the interior of 10 rows by 22 columns, so the corner
  // lies 4 rows up and 12 columns left.
  const ScreenPoint point = numbered_place(position);
  return {point.row - 4, point.col - 12};
}

// Console text that stays on its row: a header near the right edge is cut
// rather than run on (or scroll the page) past column 80.
void print_on_row(Host& host, int row, int col, std::string_view text) {
  if (row < 1 || row > ScreenPage::kRows || col > ScreenPage::kCols) return;
  if (col < 1) {
    const auto skip = static_cast<std::size_t>(1 - col);
    if (skip >= text.size()) return;
    text.remove_prefix(skip);
    col = 1;
  }
  // One cell short of the page's last cell, so the console never scrolls.
  const auto room = static_cast<std::size_t>(ScreenPage::kCols - col + (row == ScreenPage::kRows ? 0 : 1));
  text = text.substr(0, room);
  if (text.empty()) return;
  host.console().locate(row, col);
  host.console().print(text);
}

std::string year_digits(int year) {
  return bare_number_text(year, Precision::Single);
}

void draw_month(Host& host, const CalendarPlace& place, int month, int year, int colour, int background) {
  const int days = days_in_month(month, year);
  const int first_column = first_weekday_column(month, year);

  const int attr = window_attribute(colour, background);
  // The six week rows are cleared first, or days of the month shown before would stay in cells the
  // new one leaves empty. 21 cells reach the last digit of a Saturday.
  const std::string blanks(21, ' ');
  for (int row = place.top + 4; row <= place.top + 9; ++row) video_write_clipped(host, blanks, row, place.left, attr);

  host.console().color(colour, background);
  std::string header = " " + std::string(kMonthNames[static_cast<std::size_t>(month - 1)]);
  header.resize(17, ' ');
  header += year_digits(year) + " ";
  print_on_row(host, place.top, place.left, header);
  print_on_row(host, place.top + 1, place.left, std::string(22, '\xCD'));
  print_on_row(host, place.top + 2, place.left + 1, "S  M  T  W  T  F  S");

  // Day 1 falls in cell first_column + 1: with 3 (Wednesday) that is cell 4, at left + 10, under
  // the W. The last cell ever used is 6 + 31 = 37, in the sixth week row, so nothing is written
  // below top + 9.
  for (int k = 1; k <= 49; ++k) {
    const int day = k - first_column;
    if (day < 1 || day > days) continue;
    const int row = place.top + 4 + (k - 1) / 7;
    const int col = place.left + 1 + 3 * ((k - 1) % 7);
    video_write_clipped(host, year_digits(day), row, col, attr);
  }
}

}  // namespace

int first_weekday_column(int month, int year) {
  month = month_in_range(month);
  // The day number is worked in single precision, as the weekday table was
  // laid out with it.
  const float y = static_cast<float>(year);
  float before = 0;
  for (int m = 1; m < month; ++m) before += static_cast<float>(days_in_month(m, year));
  // n is the running day number of the first of the month, and s works out (n - 1) mod 7. For
  // January 2000, 730000 + 499 - 15 + 0 + 1 = 730485, a multiple of 7, so s is 6, a Saturday.
  float n = 365.0F * y + std::floor((y - 1.0F) / 4.0F) -
            std::floor(0.75F * std::floor((y - 1.0F) / 100.0F) + 0.75F) + before + 1.0F;
  const float s = std::floor(-n / 7.0F) * 7.0F + n + 6.0F;
  // Far from the four-digit years single precision loses the units; the
  // column still stays within the week.
  const long column = std::lround(s);
  return static_cast<int>(((column % 7) + 7) % 7);
}

void KEYCAL(Host& host, int& month, int& year, std::string_view position, int colour, int background,
            int& shadow) {
  month = month_in_range(month);
  const CalendarPlace place = place_calendar(position);
  int grow = 0;
  MAKEWIND(host, place.top, place.left, place.top + 9, place.left + 21, 4, colour, background, grow, shadow, "");
  draw_month(host, place, month, year, colour, background);
  for (;;) {
    const std::string key = host.wait_key();
    const int code = last_key_code(key);
    // One-character keys are dealt with before the scan codes, because letters share their
    // numbers: "H" is 72, the same as the up arrow.
    if (key.size() == 1) {
      if (code == kEnterCode || code == kEscapeCode) return;
      dialog_tune(host);
      continue;
    }
    switch (code) {
      case scan::kRight: month = month == 12 ? 1 : month + 1; break;
      case scan::kLeft: month = month == 1 ? 12 : month - 1; break;
      case scan::kDown: year = std::max(year - 1, -32768); break;
      case scan::kUp: year = std::min(year + 1, 32767); break;
      default: dialog_tune(host); continue;
    }
    draw_month(host, place, month, year, colour, background);
  }
}

}  // namespace lx
