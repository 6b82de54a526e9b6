/*
 * Draws the frame and windows that the entry steps share, and holds their common rules for
 * cancelling, line input and column widths.
 */
#include "entry/entry_screen.h"


#include "platform/host.h"

namespace lx::entry {

namespace {
constexpr WindowSpec kFrame{2, 2, 24, 78, 2, 11, 1, 0, 0};
constexpr std::string_view kFrameTitle = " From Main Menu #2 (or from #6) - Charges/Receipts [ ver 3.00 ] ";
}  // namespace

void draw_frame(Host& host, bool titled) { draw_window(host, kFrame, titled ? kFrameTitle : std::string_view{}); }

void draw_help(Host& host, std::string_view title) { draw_window(host, kHelpWindow, title); }

void draw_error_recovery(Host& host) {
  draw_window(host, kTopWindow, " Error Recovery ");
  say(host, 6, 17, kLabel, "Input REDO if wrong file or an incorrect entry");
  // Paints over the same word in a brighter colour: "Input " is 6 characters from column 17, so
  // REDO starts at 23.
  say(host, 6, 23, kValue, "REDO");
}

bool cancels(std::string_view capitalised_answer) {
  // Expects capitals, so a small r does not cancel. An empty answer does not either, which lets
  // callers give Enter a default.
  return capitalised_answer == "REDO" || (!capitalised_answer.empty() && capitalised_answer.front() == 'R');
}

bool cancels_free_text(std::string_view typed) { return to_capitals(typed) == "REDO"; }

std::string line_input_here(Host& host, Colours colours, std::string_view prompt, bool question_mark) {
  host.console().color(colours.foreground, colours.background);
  return host.console().line_input(prompt, question_mark);
}

std::string fixed_width(std::string_view text, std::size_t width) {
  std::string cut(text.substr(0, width));
  // Pads a short text: "AB" at width 5 becomes "AB" and three blanks.
  cut.resize(width, ' ');
  return cut;
}


}  // namespace lx::entry
