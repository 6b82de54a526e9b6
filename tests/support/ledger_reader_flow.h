#pragma once
// Runs a program that only reads the client file (the summaries, the
// listings) on the scripted host for one test case: a data directory of its
// own with the flag amount set, the client records a case needs, and what
// came out on the printer.

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/client_ledger.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::testing {

// The scripted host's clock as a listing heading prints it.
inline const std::string kHeadingDateAndTime = "12-21-1989   10:00:00";

enum class Location { SetUp, NeverSetUp };

class LedgerReaderFlow {
 public:
  // The rates record carries `flag_amount`.
  LedgerReaderFlow(ProgramEntry program, float flag_amount, Location location = Location::SetUp);

  ScriptedHost& host() { return host_; }
  DataFixture& data() { return data_; }
  const ScreenPage& page() { return host_.page(); }

  // Stores records 1 to n and `ledger_count` n.
  void store_clients(const std::vector<data::ClientLedger>& records);

  // Taps the key the printer note waits for.
  LedgerReaderFlow& past_printer_note();
  // Types a menu choice and Enter.
  LedgerReaderFlow& choose(std::string_view choice);

  ScriptedOutcome run_to_end();
  // The page it waits on; fails when the run ends instead.
  std::string run_until_waiting();

  const std::vector<std::string>& printed() const { return host_.printed_lines(); }
  bool page_shows(std::string_view text) { return host_.page().dump().find(text) != std::string::npos; }

 private:
  ProgramEntry program_;
  DataFixture data_;
  ScriptedHost host_;
};

// A client record with a balance due, everything else as a new account.
data::ClientLedger account(std::string_view name, std::string_view file_number, std::string_view responsibility,
                           double balance_due);

}  // namespace lx::testing
