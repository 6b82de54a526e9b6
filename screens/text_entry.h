#pragma once
// The keyboard text entry most answers are typed through: it polls the
// keyboard at the console cursor in the current colours, shows a flickering
// underscore, and knows only Backspace, Ctrl-X (erase everything) and Enter.
// The typed text comes back without the Enter and with its case unchanged.
// Extended keys (function and cursor keys) add nothing to the text: their
// "\0" + scan code would only put garbage into a name or an amount.
// Typing stops at the right edge of the screen: the rest of a long paste is
// dropped instead of running over the screen.
// While it waits the page's typing cursor is on, so the operator sees where
// typing goes; it is off again on return.

#include <string>

namespace lx {

class Host;

// The underscore flickers on the cursor's cell and blanks the cell to its
// right while waiting.
std::string text_entry(Host& host);

// The same entry, but the underscore flickers on the cursor's own cell only;
// the cell to its right is left alone.
std::string text_entry_own_cell(Host& host);

}  // namespace lx
