#pragma once
// Texts the main menu shares between its screens.

#include <string_view>

#include "screens/window.h"

namespace lx::mainmenu {

// The title every full-screen window of the main menu carries.
inline constexpr std::string_view kMainTitle =
    " Main Menu - TIME & EXPENSE  [ ver 3.00   released Aug 1, 1989 ] ";

// The main menu's frame behind the menu and the notice screen, and the
// double-framed one behind the reminders and the setup.
inline constexpr WindowSpec kMenuFrame{2, 2, 24, 78, 1, 11, 1, 0, 0};
inline constexpr WindowSpec kDoubleMenuFrame{2, 2, 24, 78, 2, 11, 1, 0, 0};

// The suite's own notice: the heading of the notice window, its row-5 line,
// and the two lines of the help window for item 6.
inline constexpr std::string_view kNoticeHeading = " About the TIME & EXPENSE billing suite ";
inline constexpr std::string_view kNoticeLine = "TIME & EXPENSE billing suite for small professional offices";
inline constexpr std::string_view kEndHelpDocumentation =
    "See the TIME & EXPENSE billing suite's documentation for details.";
inline constexpr std::string_view kEndHelpFarewell = "Thank you for using the TIME & EXPENSE billing suite.";

// The letter that opens the utility area, taken in capitals or small letters.
// No screen of the menu shows it as a key.
inline constexpr char kHiddenUtilityKey = 'Z';

}  // namespace lx::mainmenu
