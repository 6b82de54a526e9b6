/*
 * Turns text, cursor moves and typed keys into changes on the host's page. The cursor and colours
 * live in that page, not in Console, so methods fetch it from the host. print() hands runs of
 * glyphs to put_glyphs and acts on control bytes itself; both wrap and scroll through next_row.
 * line_input echoes keys through print() and put_glyph, and line_input_number repeats it until the
 * answer starts like a number.
 */
#include "platform/console.h"

#include <algorithm>

#include "platform/host.h"

namespace lx {
namespace {
// The console's own beep: 800 Hz for a quarter of a second.
constexpr double kBeepFrequency = 800;
constexpr double kBeepTicks = 4.55;
}  // namespace

void Console::color(int foreground, int background) {
  ScreenPage& page = host_.page();
  page.foreground = std::clamp(foreground, 0, 31);
  page.background = std::clamp(background, 0, 15);
}

void Console::color(int foreground) { host_.page().foreground = std::clamp(foreground, 0, 31); }

void Console::locate(int row, int col) {
  ScreenPage& page = host_.page();
  page.cursor_row = std::clamp(row, 1, ScreenPage::kRows);
  page.cursor_col = std::clamp(col, 1, ScreenPage::kCols);
}

int Console::row() const { return host_.page().cursor_row; }

// Column 81 stands for "just past the last column": the wrap happens when the
// next character comes, so a text ending in column 80 does not scroll the page.
int Console::col() const { return std::min(host_.page().cursor_col, ScreenPage::kCols); }

void Console::next_row() {
  ScreenPage& page = host_.page();
  page.cursor_col = 1;
  if (page.cursor_row >= ScreenPage::kRows) {
    page.scroll_up(static_cast<std::uint8_t>(((page.background & 7) << 4) | 7));
    page.cursor_row = ScreenPage::kRows;
  } else {
    ++page.cursor_row;
  }
}

void Console::put_glyph(unsigned char ch) {
  ScreenPage& page = host_.page();
  if (page.cursor_col > ScreenPage::kCols) next_row();
  page.put(page.cursor_row, page.cursor_col, ch, page.console_attr());
  ++page.cursor_col;
}

namespace {
// The characters print() acts on instead of showing their glyphs.
constexpr bool is_console_control(unsigned char ch) {
  // Bytes 8 and 27 are not listed, so print() shows their glyphs. A byte added here needs its own
  // case in print(), or the default drops it.
  return ch == 7 || ch == 9 || ch == 10 || ch == 11 || ch == 12 || ch == 13 || (ch >= 28 && ch <= 31);
}
}  // namespace

void Console::put_glyphs(std::string_view glyphs) {
  ScreenPage& page = host_.page();
  const std::uint8_t attr = page.console_attr();
  for (const char c : glyphs) {
    if (page.cursor_col > ScreenPage::kCols) next_row();
    page.put(page.cursor_row, page.cursor_col, static_cast<unsigned char>(c), attr);
    ++page.cursor_col;
  }
}

void Console::print(std::string_view text) {
  ScreenPage& page = host_.page();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (!is_console_control(ch)) {
      // A run of glyphs in one colour goes on at once.
      std::size_t end = i + 1;
      while (end < text.size() && !is_console_control(static_cast<unsigned char>(text[end]))) ++end;
      put_glyphs(text.substr(i, end - i));
      // The loop's own ++i then lands on the control byte that ended the run, or on the end of the
      // text.
      i = end - 1;
      continue;
    }
    switch (ch) {
      case 7:
        host_.tone(kBeepFrequency, kBeepTicks);
        break;
      case 9: {
        // Tab stops stand at columns 1, 9, 17 and so on: from column 5, (4 / 8 + 1) * 8 + 1 = 9.
        // From column 73 onwards the result is 81, which ends the line instead.
        const int next = ((std::min(page.cursor_col, ScreenPage::kCols) - 1) / 8 + 1) * 8 + 1;
        if (next > ScreenPage::kCols) {
          next_row();
        } else {
          page.cursor_col = next;
        }
        break;
      }
      case 10:
      case 13:
        next_row();
        break;
      case 11:
        page.cursor_row = 1;
        page.cursor_col = 1;
        break;
      case 12:
        cls();
        break;
      case 28:
        page.cursor_col = std::min(page.cursor_col + 1, ScreenPage::kCols);
        break;
      case 29:
        // From the pending column 81 this goes to 80, back onto the glyph just written there. It
        // stops at column 1 and does not climb to the row above.
        page.cursor_col = std::max(std::min(page.cursor_col, ScreenPage::kCols + 1) - 1, 1);
        break;
      case 30:
        page.cursor_row = std::max(page.cursor_row - 1, 1);
        break;
      case 31:
        page.cursor_row = std::min(page.cursor_row + 1, ScreenPage::kRows);
        break;
      default:
        break;
    }
  }
  host_.page_changed();
}

void Console::print_glyphs(std::string_view text) {
  put_glyphs(text);
  host_.page_changed();
}

void Console::print_number(double value, Precision precision) { print(number_text(value, precision) + " "); }

void Console::end_line() { next_row(); }

void Console::next_zone() {
  ScreenPage& page = host_.page();
  // From column 1 this gives 15, from column 57 it gives 71. A zone needs its full 14 columns, so
  // one starting after column 67 is not used and the line ends.
  const int next = ((std::min(page.cursor_col, ScreenPage::kCols) - 1) / 14 + 1) * 14 + 1;
  if (next > ScreenPage::kCols - 13) {
    next_row();
  } else {
    page.cursor_col = next;
  }
}

void Console::cls() {
  ScreenPage& page = host_.page();
  // Background 9 with foreground 23 gives 0x97: the low bits make 0x17, and bit 7 is added for a
  // background of 8 or more. The foreground's blink value of 16 is masked off.
  int attr = ((page.background & 7) << 4) | (page.foreground & 15);
  if (page.background >= 8) attr |= 0x80;
  page.fill(' ', static_cast<std::uint8_t>(attr));
  page.cursor_row = 1;
  page.cursor_col = 1;
  host_.page_changed();
}

void Console::reset() {
  ScreenPage& page = host_.page();
  page.typing_cursor = false;
  // The colours must be set first, because cls() fills the page with the current ones.
  color(7, 0);
  cls();
}

std::string Console::line_input(std::string_view prompt, bool question_mark) {
  print(prompt);
  if (question_mark) print("? ");
  ScreenPage& page = host_.page();
  std::string typed;
  page.typing_cursor = true;
  for (;;) {
    const std::string key = host_.wait_key();
    if (key.size() != 1) continue;  // an extended key
    const auto ch = static_cast<unsigned char>(key[0]);
    if (ch == 13) break;
    if (ch == 8) {
      if (typed.empty()) continue;
      typed.pop_back();
      // Byte 29 steps back, the blank covers the character and moves on, and the second 29 steps
      // back again. At the end of a full row the column goes 81, 80, 81, 80.
      print("\x1d");
      put_glyph(' ');
      print("\x1d");
    } else if (ch == 27) {
      // Escape wipes what was typed, as the run-time's line editor does.
      for (std::size_t i = 0; i < typed.size(); ++i) print("\x1d");
      // The blanks bring the cursor back to where typing stood, so the same number of steps left
      // returns it to the first typed column. This relies on the answer staying on one row.
      for (std::size_t i = 0; i < typed.size(); ++i) put_glyph(' ');
      for (std::size_t i = 0; i < typed.size(); ++i) print("\x1d");
      typed.clear();
    } else if (ch >= 32 && page.cursor_col <= ScreenPage::kCols) {
      // Typing stops at the end of the row: a long paste would otherwise run
      // on over the screen and scroll it away.
      typed += static_cast<char>(ch);
      put_glyph(ch);
    }
  }
  page.typing_cursor = false;
  end_line();
  return typed;
}

namespace {
// Checks only how the answer starts: "-.5" and "12abc" pass, "-" and "abc" do not. text_value then
// reads as far as it can, giving 12 for "12abc".
bool begins_with_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return true;  // empty answers count as 0
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}
}  // namespace

double Console::line_input_number(std::string_view prompt, bool question_mark) {
  ScreenPage& page = host_.page();
  const int start_row = page.cursor_row;
  const int start_col = std::min(page.cursor_col, ScreenPage::kCols);
  for (;;) {
    const std::string answer = line_input(prompt, question_mark);
    if (begins_with_number(answer)) return text_value(answer);
    host_.tone(kBeepFrequency, kBeepTicks);
    // The same prompt again, at the same place, with the refused answer wiped.
    locate(start_row, start_col);
    // A prompt of 10 bytes with the question mark and the answer "abc" makes 10 + 2 + 3 = 15
    // blanks.
    const std::size_t used = prompt.size() + (question_mark ? 2 : 0) + answer.size();
    for (std::size_t i = 0; i < used; ++i) put_glyph(' ');
    locate(start_row, start_col);
  }
}

}  // namespace lx
