/*
 * Puts coloured text on the screen and reads the operator's answers for the client section. Output
 * goes two ways: through the console, or straight to the page by video_write for stored texts,
 * after which the cursor is moved by hand. Either way the cursor ends behind the text, so callers
 * can continue a line from there. The colours set by a call stay in force afterwards, and some
 * callers print on in them.
 */
#include "clients/screen_text.h"

#include "common/text_entry.h"
#include "common/video.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {
constexpr std::string_view kMainTitle =
    " From Main Menu #1 -- Master List of File Numbers & Names [ver 3.00] ";
}

void say(Host& host, int row, int col, Colours colours, std::string_view text) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  console.print(text);
}

void say_stored(Host& host, int row, int col, Colours colours, std::string_view text) {
  host.console().locate(row, col);
  say_stored_here(host, colours, text);
}

// Starts at the current cursor position. An empty text changes the colours but leaves the cursor
// where it was.
void say_stored_here(Host& host, Colours colours, std::string_view text) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  ScreenPage& page = host.page();
  // The colours must be set before this, because the attribute is taken from the console's current
  // state.
  video_write(host, text, page.cursor_row, page.cursor_col, page.console_attr());
  // The cursor follows the text as console output would, but stays on the page.
  const int end = (page.cursor_row - 1) * ScreenPage::kCols + (page.cursor_col - 1) + static_cast<int>(text.size());
  // Cells are counted from 0 along the rows, so the last is one less than their number.
  const int last = ScreenPage::kRows * ScreenPage::kCols - 1;
  const int place = end > last ? last : end;
  // Turns the cell back into a row and column counted from 1. On a page of 80 columns, 5
  // characters from row 1, column 79 give cell 83, which is row 2, column 4.
  console.locate(place / ScreenPage::kCols + 1, place % ScreenPage::kCols + 1);
}

void say_number(Host& host, int row, int col, Colours colours, double value) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  console.print_number(value, Precision::Single);
}

void draw_main_window(Host& host) { draw_window(host, {2, 2, 24, 78, 2, 11, 1, 0, 0}, kMainTitle); }

// Changes only a to z; digits, blanks and accented characters pass through as they are.
std::string capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string ask_line(Host& host, int row, int col, Colours colours, std::string_view prompt) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  return console.line_input(prompt, false);
}

std::string ask_line_capitals(Host& host, int row, int col, Colours colours, std::string_view prompt) {
  return capitals(ask_line(host, row, col, colours, prompt));
}

std::string enter_text(Host& host, int row, int col, Colours colours) {
  host.console().locate(row, col);
  return enter_text_here(host, colours);
}

// The colours are set first because text_entry is given nothing but the host.
std::string enter_text_here(Host& host, Colours colours) {
  host.console().color(colours.foreground, colours.background);
  return text_entry(host);
}

// Waits without a time limit, polling until inkey returns something. The typing cursor is switched
// off beforehand, as no text is being entered.
std::string wait_for_key(Host& host) {
  host.page().typing_cursor = false;
  for (;;) {
    std::string key = host.inkey();
    if (!key.empty()) return key;
  }
}

}  // namespace lx::clients
