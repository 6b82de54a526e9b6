#pragma once
// Runs the daily input on the scripted host for one test case, over a data
// directory of its own with an office's rates, professionals and clients,
// and reads back what it stored and printed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "entry/program.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"

namespace lx::entry::testing {

// The office every case starts from: DEC 1989, 0.25 a mile, 15 % mark-up,
// default identifier 100; professionals 100 SMITH at 60 and 200 JONES at 85.
// Clients: 1 "Acme Ltd" 0012 (balance 120), 2 "Baker & Sons" 1200, 3 "acme
// works" 0031 (balance 0).
class EntryFlow {
 public:
  EntryFlow();

  ScriptedHost& host() { return host_; }
  lx::testing::DataFixture& data() { return data_; }
  const ScreenPage& page() { return host_.page(); }

  // Replaces the clients: records 1 to n and `ledger_count` n.
  void store_ledgers(const std::vector<data::ClientLedger>& records);
  void set_entry_count(float count) { data_.set_entry_count(count); }

  // --- key scripts ---
  // From the start to the first day prompt: the printer note, the lines
  // answer, the printer ready, the rates screen and the confirmation.
  EntryFlow& start_printing(std::string_view lines = "55");
  // The same with printing switched off after its two confirmations.
  EntryFlow& start_without_printing();
  // Day, file number, consultant, type and (except for receipts) source.
  EntryFlow& entry_head(std::string_view day, std::string_view file_number, std::string_view consultant,
                        std::string_view type, std::string_view source = "");
  // Typed answers, each followed by Enter.
  EntryFlow& answers(std::initializer_list<std::string_view> typed);
  // THE END, and Enter at the closing reminder when one comes.
  EntryFlow& the_end(bool reminder);

  ScriptedOutcome run_to_end();
  // Runs until the script runs out; the page dump it waits on.
  std::string run_until_waiting();

  // --- what came out ---
  int stored_entry_count() const;
  // Record n of LXENTRY.DAT as stored (empty when the file is shorter).
  std::string entry_bytes(int n) const;
  std::string entry_file() const { return data_.data_file_bytes("LXENTRY.DAT"); }
  std::vector<std::string> printed() const { return host_.printed_lines(); }
  int beeps() const;  // beep tunes sounded (their first tone)

 private:
  lx::testing::DataFixture data_;
  ScriptedHost host_;
};

// The keys, clock and settings of a scripted host with a printer of the
// test's own (one that fails, or one that lets another operator in).
class OwnPrinterHost : public Host {
 public:
  OwnPrinterHost(ScriptedHost& keys, std::unique_ptr<PrinterSink> printer)
      : Host(std::move(printer)), keys_(keys) {}
  std::string inkey() override { return keys_.inkey(); }
  ClockReading clock() override { return keys_.clock(); }
  // pause_until_key stays the host's ordinary pause: the scripted keys are
  // all waiting from the start, so no pause would end early at a key.
  void pause(double seconds) override { keys_.pause(seconds); }
  void tone(double frequency, double ticks) override { keys_.tone(frequency, ticks); }
  std::filesystem::path program_directory() override { return keys_.program_directory(); }
  std::optional<std::string> setting(std::string_view name) override { return keys_.setting(name); }

 private:
  ScriptedHost& keys_;
};

// Runs the daily input on such a host to its end; the program it started.
std::string run_to_end_on(Host& host);

// A client with a balance due.
data::ClientLedger client(std::string_view name, std::string_view file_number, double balance = 0);

// A record as the daily input must store it for the base office: the texts
// given, the month and year of the rates; the figures set by the caller.
data::DailyEntry expected_entry(std::string_view file_number, std::string_view name, std::string_view type,
                                std::string_view day, std::string_view source, std::string_view associate,
                                std::string_view subject);

// A text cut or padded with blanks to a width, as fields and columns hold it.
std::string padded(std::string_view text, std::size_t width);

// Bytes of a record for comparison, shown as hex on failure.
std::string bytes_of(const data::DailyEntry& entry);

// A printed line: `start`, then (column, text) pieces, each padded up to its column.
std::string line_of(std::string start, std::initializer_list<std::pair<int, std::string_view>> pieces);

}  // namespace lx::entry::testing
