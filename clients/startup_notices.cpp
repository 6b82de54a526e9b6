#include "clients/startup_notices.h"

#include <algorithm>
#include <string>

#include "clients/client_screen.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

constexpr Colours kOnRed{15, 4};
constexpr int kTextColumn = 8;
constexpr std::size_t kRoom = 66;

void show_notice(Host& host, std::string_view problem, std::string_view consequence, std::string_view key_hint) {
  draw_window(host, {8, 6, 15, 74, 2, 15, 4, 0, 1}, " Data File Problem ");
  // Two lines at most, broken at a blank where one is near the end of the first.
  std::size_t first_end = problem.size() <= kRoom ? problem.size() : problem.rfind(' ', kRoom);
  if (first_end == std::string_view::npos || first_end < kRoom / 2) first_end = std::min(problem.size(), kRoom);
  say(host, 10, kTextColumn, kOnRed, problem.substr(0, first_end));
  std::string_view rest = problem.substr(first_end);
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  say(host, 11, kTextColumn, kOnRed, rest.substr(0, kRoom));
  say(host, 13, kTextColumn, kOnRed, consequence);
  say(host, 15, kTextColumn, {31, 4}, key_hint);
  wait_for_key(host);
}

}  // namespace

void tell_operator_count_damaged(Host& host, std::string_view problem) {
  show_notice(host, problem, "The client master list cannot be used until it is put right.",
              "Tap any key to return to the main menu");
}

void tell_operator_ledger_short(Host& host, std::int64_t records_held, int ledger_count) {
  const std::string problem = "LXACCTS.DAT holds " + std::to_string(records_held) + " client records, but " +
                              std::to_string(ledger_count) + " are counted.";
  show_notice(host, problem, "The missing records show empty until they are edited.", "Tap any key to go on");
}

}  // namespace lx::clients
