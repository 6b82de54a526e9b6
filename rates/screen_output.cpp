/*
 * Sounds the beep and shows timed warnings in the help strip, which amount_kept() uses to turn
 * down an amount too large to keep its cents.
 */
#include "rates/screen_output.h"

#include <string>

#include "records/money.h"

namespace lx::rates {
namespace {
constexpr double kWarningSeconds = 3;
}  // namespace

void beep(Host& host) { host.console().print("\a"); }

void warn_for_three_seconds(Host& host, std::string_view title, int col, std::string_view message) {
  beep(host);
  draw_window(host, kHelpStrip, title);
  say(host, 23, col, {30, 4}, message);
  // Nothing is cleared after the pause; the warning stays until something is painted over it.
  host.pause(kWarningSeconds);
}

bool amount_kept(Host& host, double amount) {
  if (data::keeps_its_cents(amount)) return true;
  warn_for_three_seconds(host, " Amount Too Large ", 12,
                         "AMOUNTS ARE KEPT TO THE CENT UP TO " + std::string(data::kLargestKeptAmount) + " ONLY");
  return false;
}

}  // namespace lx::rates
