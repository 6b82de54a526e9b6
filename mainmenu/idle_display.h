#pragma once
// The idle display the menu runs while no key is waiting: the backup marquee
// between two rules that change colour, the scrolling hint on row 24, and the
// time and date, redrawn every tenth of a second.

#include <string>
#include <string_view>

#include "mainmenu/menu_state.h"

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Runs the display from fresh counters until Enter or a printable key other
// than the space bar is tapped, and gives that key.
std::string run_idle_display(Host& host, IdleCounters& counters);

// One redraw after a tenth of a second: marquee, rules, hint, time and date.
void draw_idle_frame(Host& host, IdleCounters& counters);

// The clock time "HH:MM:SS" in the menu's 12-hour form: " 1:05:09 PM",
// " 12:30:00 PM", "00:05:09 AM".
std::string time_of_day_text(std::string_view clock_time);

}  // namespace lx::mainmenu
