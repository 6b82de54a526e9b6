#pragma once
// The client master list's timed notices: the elapsed whole seconds counted
// on the screen until a few seconds have passed.

#include "clients/client_screen.h"

namespace lx {
class Host;
}

namespace lx::clients {

enum class WaitShows {
  // The elapsed time rounded down; ends once more than the time has passed.
  ElapsedRoundedDown,
  // Both clock readings rounded down, then subtracted; ends when that reaches the time.
  WholeSecondsApart,
};

// Counts at (row, col) in the colours. A wait that spans midnight (the clock
// going back to 0) still ends on time.
void wait_showing_seconds(Host& host, int row, int col, Colours colours, int seconds, WaitShows shows);

}  // namespace lx::clients
