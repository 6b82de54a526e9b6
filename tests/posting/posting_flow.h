#pragma once
// A posting run on the scripted host over data files written for one case,
// with the key scripts of its questions and what it left behind.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "platform/scripted_host.h"
#include "posting/program.h"
#include "tests/support/case_name.h"
#include "tests/support/data_fixture.h"

namespace lx::posting::testing {

// A client's ledger record with the figures the posting carries forward.
struct Client {
  std::string file_number;
  std::string name;
  double balance_due = 0;
  double last_line = 0;
  double total_hours = 0;
  double total_dollars = 0;
};
data::ClientLedger ledger_of(const Client& client);

// One daily entry as the daily input stores it.
data::DailyEntry entry(std::string_view file_number, std::string_view day, std::string_view type, float hours = 0,
                       float hourly_rate = 0, float amount = 0, std::string_view subject = "Work");

class PostingFlow {
 public:
  PostingFlow();

  ScriptedHost& host() { return *host_; }
  // A fresh host over the same files: the next run starts from the beginning
  // with a script of its own (a run_until_waiting ends the run it looked at).
  void new_host();
  lx::testing::DataFixture& data() { return data_; }

  // Rates: DEC 1989, mileage 0.25, mark-up 15 %.
  void store_clients(const std::vector<Client>& clients);
  // Entries 1 to n and an entry count of n.
  void store_batch(const std::vector<data::DailyEntry>& entries);

  // --- key scripts ---
  // Continue at the first warning, any key at the printer screen.
  PostingFlow& past_start();
  // One client's sheet: the row answer ("" for automatic) and the
  // confirmation ("" to print). A new account first taps a key.
  PostingFlow& sheet(std::string_view row = "", std::string_view confirmation = "");
  PostingFlow& new_account_sheet(std::string_view row = "", std::string_view confirmation = "");
  PostingFlow& final_warning();

  ScriptedOutcome run_to_end();
  std::string run_until_waiting();
  // The red notice the run waits on, its centred lines read as one text.
  std::string notice_text() const;
  // A run from the start on a new host, Enter at the notice it shows: back
  // at the main menu with nothing printed and the ledgers and rates as given.
  void expect_turned_away_at_notice(const std::string& ledgers, const std::string& rates);
  // Runs with `watch` told of every write point.
  ScriptedOutcome run_watched(const WriteWatch& watch);

  const std::vector<std::string>& printed() const { return host_->printed_lines(); }
  // The printed lines without their trailing blanks.
  std::vector<std::string> printed_trimmed() const;
  data::ClientLedger ledger(int record_number) const { return data_.read_ledger(record_number); }
  float entry_count() const;
  // The three files the posting writes, as bytes.
  std::string ledger_bytes() const { return data_.data_file_bytes("LXACCTS.DAT"); }
  std::string rates_bytes() const { return data_.data_file_bytes("LXSCHED.DAT"); }
  bool journal_present() const;
  // The posting history as it stands ("" when there is none).
  std::string history_text() const { return data_.data_file_bytes("LXHIST.journal"); }
  int beeps() const;

 private:
  lx::testing::DataFixture data_;
  std::unique_ptr<ScriptedHost> host_;
};

// An expected printed line: each text starting at its column (from 1).
struct Piece {
  int column;
  std::string text;
};
std::string line_at(std::initializer_list<Piece> pieces);

// What each printed line is, one letter a line: '.' empty (paper fed), 'O'
// an opening line, 'N' an entry line, 'C' a closing line, 'F' a form feed.
std::string line_kinds(const std::vector<std::string>& printed);

using lx::testing::CaseName;

// The nine double rules that end the first opening line.
inline const std::string kRules(9, '\xCD');

}  // namespace lx::posting::testing
