#pragma once
// The last printout named on the main menu: a program that printed to a file
// of its own hands the file and its pages on when it starts the menu again,
// and the menu screen shows them in one line on its row under the title,
// blank without it, until the menu reads its next key. Without a note (or
// with a damaged one) nothing is shown.

#include <string>

#include "mainmenu/menu_state.h"
#include "platform/printer.h"

namespace lx {
class Host;
}

namespace lx::mainmenu {

inline constexpr int kPrintoutRow = 2;
inline constexpr int kPrintoutColumn = 3;

// "Printed 3 pages to /home/office/print/LXLISTS-20261225-102900.txt" in
// code-page-437 text, the folders shortened from the left to fit inside the frame.
std::string printout_line_text(const PrintoutFile& printout);

// Reads the note the program before this one handed on.
void take_printout_note(Host& host, MenuState& state);
// Shows the line once, keeping what the row held.
void show_printout_line(Host& host, MenuState& state);
// Gives the row back as it was; the line is not shown again in this run.
void take_down_printout_line(Host& host, MenuState& state);

}  // namespace lx::mainmenu
