#pragma once
// The run state of the main menu: everything it keeps while it runs. Nothing
// survives the run; a section program that ends starts the menu afresh (with
// the note of its printout, if it printed to a file of its own).

#include <array>
#include <string>

#include "platform/screen_page.h"

namespace lx::mainmenu {

// The idle display's counters, back to 0 each time the display starts.
struct IdleCounters {
  int marquee = 0;      // position of the scrolling texts, 0 to 47
  int rule_colour = 0;  // colour of the two rules
};

struct MenuState {
  // The value of the last digit-or-other key typed in the menu; Enter acts on
  // it. Kept across the utility area and the setup.
  int pending_choice = 0;
  // The lines handed to the reminder boxes.
  std::array<std::string, 11> message_lines{};
  IdleCounters idle;
  // The last printout's line (code-page-437 text; empty for none), shown on
  // the menu screen until the next key read there, and the row under it.
  std::string printout_line;
  bool printout_line_shown = false;
  std::array<Cell, ScreenPage::kCols> under_printout_line{};
};

}  // namespace lx::mainmenu
