#pragma once
// Runs the client master list on the scripted host for one test case, with a
// data directory of its own, and reads back what it stored.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "clients/program.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::clients::testing {

// The start-up clock of the scripted host, as printed in list headings.
inline const std::string kDateAndTime = "12-21-1989 10:00:00";

enum class Location { SetUp, NeverSetUp };

class ClientFlow {
 public:
  explicit ClientFlow(Location location = Location::SetUp);

  ScriptedHost& host() { return host_; }
  lx::testing::DataFixture& data() { return data_; }
  const ScreenPage& page() { return host_.page(); }

  // Stores records 1 to n and `ledger_count` n.
  void store_ledgers(const std::vector<data::ClientLedger>& records);
  int stored_ledger_count() const;
  std::string ledger_bytes() const { return data_.data_file_bytes("LXACCTS.DAT"); }
  data::ClientLedger stored_ledger(int n) const { return data_.read_ledger(n); }

  // --- key scripts ---
  // Past the start screen; the opening question follows.
  ClientFlow& past_start();
  // The three fields of a new client.
  ClientFlow& new_client(std::string_view name, std::string_view file_number, std::string_view responsibility);
  // From the opening question to record selection: no adding, the printer is
  // ready, the clean list wants changes.
  ClientFlow& to_selection();

  // Runs to the end (a program started, an error).
  ScriptedOutcome run_to_end();
  // Runs until the script runs out; fails when the run ends instead.
  void run_until_waiting();

  bool row_shows(int row, std::string_view text) {
    return host_.page().row_text(row).find(text) != std::string::npos;
  }

 private:
  lx::testing::DataFixture data_;
  ScriptedHost host_;
};

// A ledger record as a new client would get it.
data::ClientLedger client(std::string_view name, std::string_view file_number, std::string_view responsibility = "");

}  // namespace lx::clients::testing
