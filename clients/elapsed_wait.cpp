#include "clients/elapsed_wait.h"

#include <cmath>

#include "platform/host.h"

namespace lx::clients {

namespace {
constexpr double kSecondsPerDay = 86400;
// A wait ends this far past the moment the number changes, so that it wakes
// to the new number and not a hair before it.
constexpr double kPastTheChange = 0.001;

// The clock reading goes back to 0 at midnight.
double since(double start, double now) {
  const double difference = now - start;
  return difference < 0 ? difference + kSecondsPerDay : difference;
}
}  // namespace

void wait_showing_seconds(Host& host, int row, int col, Colours colours, int seconds, WaitShows shows) {
  const double start = host.seconds_since_midnight();
  for (;;) {
    const double now = host.seconds_since_midnight();
    const double shown = shows == WaitShows::ElapsedRoundedDown
                             ? std::floor(since(start, now))
                             : since(std::floor(start), std::floor(now));
    say_number(host, row, col, colours, shown);
    const bool over = shows == WaitShows::ElapsedRoundedDown ? since(start, now) > seconds : shown >= seconds;
    if (over) return;
    // Nothing changes on the screen before the next whole second (of the
    // time waited, or of the clock), so the wait sleeps until then.
    const double into_second = shows == WaitShows::ElapsedRoundedDown ? since(start, now) : now;
    host.pause(std::floor(into_second) + 1 - into_second + kPastTheChange);
  }
}

}  // namespace lx::clients
