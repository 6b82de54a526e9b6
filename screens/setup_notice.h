#pragma once
// The notice every section program shows when the data location is not set
// up or cannot be used; the caller then returns to the main menu
// (return_to_main_menu).

#include <string_view>

namespace lx {

class Host;

// The title of the notice for a data file that cannot be used as it stands,
// and the key hint of a notice after which the program goes back to the menu.
inline constexpr std::string_view kDataFileProblemTitle = " Data File Problem ";
inline constexpr std::string_view kBackToMenuKeyHint = "Tap any key to return to the main menu";
// The key hint of a notice after which the program goes on.
inline constexpr std::string_view kGoOnKeyHint = "Tap any key to go on";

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
