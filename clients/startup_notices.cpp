/*
 * Words the start-up messages about the client count and the client file, and sends both through
 * one helper so that they share a title. Each caller supplies the consequence and key hint that
 * fit what happens next.
 */
#include "clients/startup_notices.h"

#include <string>

#include "common/setup_notice.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

void show_notice(Host& host, std::string_view problem, std::string_view consequence, std::string_view key_hint) {
  tell_operator_data_problem(host, kDataFileProblemTitle, problem, consequence, key_hint);
}

}  // namespace

void tell_operator_count_damaged(Host& host, std::string_view problem) {
  show_notice(host, problem, "The client list cannot be used until this is put right.", kBackToMenuKeyHint);
}

void tell_operator_ledger_short(Host& host, std::int64_t records_held, int ledger_count) {
  // With 40 held and 45 counted: "LXACCTS.DAT holds 40 client records, but 45 are counted."
  const std::string problem = "LXACCTS.DAT holds " + std::to_string(records_held) + " client records, but " +
                              std::to_string(ledger_count) + " are counted.";
  show_notice(host, problem, "The missing records show empty until they are edited.", "Tap any key to go on");
}

}  // namespace lx::clients
