/*
 * Turns the note of the last printout into one line and lends it a row of the menu screen. The
 * note is taken first, which fills the line in the menu state; showing it saves the row beneath,
 * and taking it down puts that row back and forgets the line. The text and the shown flag guard
 * the calls, so repeating one does no harm.
 */
#include "mainmenu/printout_line.h"

#include <string_view>

#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/printout_note.h"

namespace lx::mainmenu {

namespace {

// Inside the frame, a blank kept at each side.
constexpr std::size_t kWidest = 75;
constexpr std::uint8_t kLineAttribute = 0x1E;  // yellow on blue, as the menu's window frames
constexpr std::string_view kShortened = "...";

}  // namespace

std::string printout_line_text(const PrintoutFile& printout) {
  const std::string head = "Printed " + std::to_string(printout.pages) + (printout.pages == 1 ? " page" : " pages") + " to ";
  // Converted before it is measured, since the line is written one byte to a cell.
  std::string file = utf8_to_cp437(printout.file.string());
  const std::size_t room = kWidest - head.size();
  if (file.size() > room) {
    // Whole folders go from the left first, so the file's own name is kept.
    std::size_t cut = file.size() - (room - kShortened.size());
    // "Printed 3 pages to " takes 19 of the 75 columns and leaves 56. A path of 70 is cut at 70 -
    // 53 = 17, or at the next slash after that. With no slash left, the name alone is too long and
    // only its end is kept.
    const std::size_t slash = file.find('/', cut);
    if (slash != std::string::npos) cut = slash;
    file = std::string(kShortened) + file.substr(cut);
  }
  return head + file;
}

void take_printout_note(Host& host, MenuState& state) {
  const std::optional<std::string> note = host.setting(kPrintoutNoteSetting);
  if (!note) return;
  if (const std::optional<PrintoutFile> printout = read_printout_note(*note)) {
    state.printout_line = printout_line_text(*printout);
  }
}

void show_printout_line(Host& host, MenuState& state) {
  // A second showing would save the line itself as the row beneath it.
  if (state.printout_line.empty() || state.printout_line_shown) return;
  ScreenPage& page = host.page();
  for (int col = 1; col <= ScreenPage::kCols; ++col) {
    state.under_printout_line[static_cast<std::size_t>(col - 1)] = page.cell(kPrintoutRow, col);
  }
  int col = kPrintoutColumn;
  for (char c : state.printout_line) page.put(kPrintoutRow, col++, static_cast<std::uint8_t>(c), kLineAttribute);
  state.printout_line_shown = true;
}

void take_down_printout_line(Host& host, MenuState& state) {
  if (!state.printout_line_shown) return;
  ScreenPage& page = host.page();
  for (int col = 1; col <= ScreenPage::kCols; ++col) {
    const Cell& under = state.under_printout_line[static_cast<std::size_t>(col - 1)];
    page.put(kPrintoutRow, col, under.ch, under.attr);
  }
  // Emptying the text keeps the line away when the menu is drawn again after the utility area or
  // the setup.
  state.printout_line.clear();
  state.printout_line_shown = false;
}

}  // namespace lx::mainmenu
