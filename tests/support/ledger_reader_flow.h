#pragma once
// Runs a program that only reads the client file (the summaries, the
// listings) on the scripted host for one test case: a data directory of its
// own with the flag amount set, the client records a case needs, and what
// came out on the printer.

#include <string>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::testing {

// The scripted host's clock as a listing heading prints it.
inline const std::string kHeadingDateAndTime = "12-21-1989   10:00:00";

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
  const ScriptedHost& host() const { return host_; }
  bool page_shows(std::string_view text) { return host_.page().dump().find(text) != std::string::npos; }

 private:
  ProgramEntry program_;
  DataFixture data_;
  ScriptedHost host_;
};

// The flow of one report program, with the office's usual flag amount:
// ReportFlow<summary::run> flow; flow.store_clients(...); flow.choose("1").
template <ProgramEntry program>
class ReportFlow : public LedgerReaderFlow {
 public:
  explicit ReportFlow(float flag_amount = 500.0F, Location location = Location::SetUp)
      : LedgerReaderFlow(program, flag_amount, location) {}
};

// A client record with a balance due, everything else as a new account.
data::ClientLedger account(std::string_view name, std::string_view file_number, std::string_view responsibility,
                           double balance_due);

// A reader's own words at its start, which is the same for both readers
// (common/ledger_reader_start): its frame title as row 1 shows it, from
// `title_column`, and how its notice of data it cannot work from begins.
struct ReaderStart {
  ProgramEntry program;
  std::string_view title;
  int title_column;
  std::string_view refusal;
};

// The start-up cases each reader's tests run in its own words:
// the printer note in green, the printer at compressed width, a key awaited;
void expect_printer_note(const ReaderStart& reader);
// no clients: the no-records screen, then a key ejects the page and starts the main menu;
void expect_no_records_screen(const ReaderStart& reader);
// data it cannot work from: the notice, then a key starts the main menu with nothing printed.
void expect_refused_start(const ReaderStart& reader);
// a flag amount or client balances that are not finite numbers: each named in the file check's words, then a
// key goes on.
void expect_damaged_figures_named(const ReaderStart& reader);

}  // namespace lx::testing
