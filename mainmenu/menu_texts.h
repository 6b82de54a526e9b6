#pragma once
// Texts the main menu shares between its screens.

#include <string_view>

namespace lx::mainmenu {

// The title every full-screen window of the main menu carries.
inline constexpr std::string_view kMainTitle =
    " Main Menu - TIME & EXPENSE  [ ver 3.00   released Aug 1, 1989 ] ";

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
