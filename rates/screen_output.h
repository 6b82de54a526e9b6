#pragma once
// The frames, titles and beep the rates screens are painted with.

#include <string>
#include <string_view>

#include "screens/screen_text.h"
#include "screens/window.h"
#include "platform/host.h"

namespace lx::rates {

inline constexpr std::string_view kSectionTitle = " From Main Menu Section #2 or #6  [ ver 3.00 ] ";

// The program frame of the printer note, the code screens and the erase
// confirmation, and the wider one behind the rates screen.
inline constexpr WindowSpec kNarrowFrame{2, 2, 24, 78, 2, 11, 1, 0, 0};
inline constexpr WindowSpec kRatesFrame{2, 2, 24, 79, 2, 11, 1, 0, 0};
// The bottom strip that holds the questions and the help of each answer.
inline constexpr WindowSpec kQuestionStrip{22, 2, 24, 79, 2, 11, 3, 0, 0};
inline constexpr WindowSpec kHelpStrip{22, 2, 24, 79, 2, 12, 4, 0, 0};
inline constexpr std::string_view kPresentDataTitle = " Information Displayed is the Present Data ";

// The editor's beep: character 7 written to the screen.
void beep(Host& host);

// A warning in the help strip, beeped and held three seconds.
void warn_for_three_seconds(Host& host, std::string_view title, int col, std::string_view message);

// Whether a typed amount (a rate in dollars, the flag amount) keeps its
// cents; when not, it is warned of and is to be asked again.
bool amount_kept(Host& host, double amount);

}  // namespace lx::rates
