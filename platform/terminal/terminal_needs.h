#pragma once
// What the full-screen programs need of the terminal they are started on: a
// terminal that places the cursor and shows colours (not TERM=dumb), and a
// locale whose characters are UTF-8, in which the frames and the PC's
// characters are sent. A terminal that lacks either is told so in one line,
// instead of being sent escape sequences and characters it cannot show.

#include <optional>
#include <string>

#include "platform/terminal/program_paths.h"

namespace lx::terminal {

// The one line that says what is missing (after "lxmain: "), or nothing when
// the terminal can show the screens. A locale named nowhere (no LC_ALL,
// LC_CTYPE or LANG) is taken as the terminal's own, as before.
std::optional<std::string> what_the_screens_lack(const Environment& environment);

}  // namespace lx::terminal
