#pragma once
// The notice screen: the suite's notice over a shaded backdrop, flashing until
// the operator taps a key. Blinking is off while it shows and on afterwards.

#include <string_view>

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Switches blinking off and draws the full-screen backdrop: a framed window
// whose interior is filled with `fill` (the notice screen and the utility
// area share it).
void draw_backdrop(Host& host, int colour, int background, unsigned char fill, std::string_view title);

// Shows the notice and returns once a key has been tapped (the key is not used).
void show_notice_screen(Host& host);

}  // namespace lx::mainmenu
