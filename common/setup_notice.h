#pragma once
// The notice every section program shows when the data location is not set
// up or cannot be used; the caller then starts "LXMAIN.EXE".

#include <string_view>

namespace lx {

class Host;

// A red framed window, centred, with `problem` (a UTF-8 text, broken at
// blanks; the window grows downwards for more than two lines),
// "Please run item 7 of the main menu (SETUP) first." and
// "Tap any key to return to the main menu"; returns after any key.
void tell_operator_to_run_setup(Host& host, std::string_view problem);

// The same red window for any data file a program cannot use as it stands
// (a damaged counter, a short file): the window's title, the problem as
// above, what follows from it, and the key hint; returns after any key.
void tell_operator_data_problem(Host& host, std::string_view title, std::string_view problem,
                                std::string_view advice, std::string_view key_hint);

}  // namespace lx
