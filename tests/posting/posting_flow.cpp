/*
 * Builds the data files of one posting case, queues the keys that answer its questions, runs the
 * posting on the scripted host and reads back what it printed and wrote. A test stores clients and
 * a batch, chains the key scripts in the order the screens ask for them, and only then runs. The
 * files belong to data_ and outlast a host, so a second run can start from what the first left
 * behind. The free functions at the end describe printed lines by column or by kind.
 */
#include "tests/posting/posting_flow.h"

#include "safekeeping/posting_journal.h"
#include "records/rate_record.h"
#include "platform/runtime_error.h"
#include "tests/support/script_runs.h"

namespace lx::posting::testing {

data::ClientLedger ledger_of(const Client& client) {
  data::ClientLedger record = lx::testing::ledger_record(client.name, client.file_number, "SELF");
  record.balance_due = client.balance_due;
  record.last_line = client.last_line;
  record.total_hours = client.total_hours;
  record.total_dollars = client.total_dollars;
  record.charged_this_period = 11;  // fields the posting must leave as they are
  record.services_dollars = 22;
  return record;
}

// The source follows the type, CR for a receipt (R) and DT for the rest, and the date falls in DEC
// 1989, the month the constructor writes to the rates.
data::DailyEntry entry(std::string_view file_number, std::string_view day, std::string_view type, float hours,
                       float hourly_rate, float amount, std::string_view subject) {
  data::DailyEntry record;
  record.file_number = std::string(file_number);
  record.client_name = "CLIENT";
  record.source = type == "R" ? "CR" : "DT";
  record.day = std::string(day);
  record.month = "DEC";
  record.year = "1989";
  record.entry_type = std::string(type);
  record.associate = "SMITHERSON";
  record.subject = std::string(subject);
  record.hourly_rate = hourly_rate;
  record.hours = hours;
  record.amount = amount;
  return record;
}

PostingFlow::PostingFlow() {
  new_host();
  data_.write_location();
  data_.write_rates("DEC", "1989", 0.25F, 15.0F, 1000.0F, "100");
}

// Replacing the host also drops its queued keys and printed lines, so copy whatever is still
// needed from printed() first.
void PostingFlow::new_host() {
  host_ = std::make_unique<ScriptedHost>(data_.program_directory());
  data_.attach(*host_);
}

void PostingFlow::store_clients(const std::vector<Client>& clients) {
  // Record numbers start at 1 and follow the order given, not the file numbers.
  for (std::size_t i = 0; i < clients.size(); ++i) data_.write_ledger(static_cast<int>(i) + 1, ledger_of(clients[i]));
  data_.set_ledger_count(static_cast<float>(clients.size()));
}

void PostingFlow::store_batch(const std::vector<data::DailyEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) data_.write_entry(static_cast<int>(i) + 1, entries[i]);
  data_.set_entry_count(static_cast<float>(entries.size()));
}

PostingFlow& PostingFlow::past_start() {
  host_->key(keys::kRight).key(keys::kEnter).type(" ");
  return *this;
}

PostingFlow& PostingFlow::sheet(std::string_view row, std::string_view confirmation) {
  host_->answer(row).answer(confirmation);
  return *this;
}

PostingFlow& PostingFlow::new_account_sheet(std::string_view row, std::string_view confirmation) {
  host_->type(" ");
  return sheet(row, confirmation);
}

PostingFlow& PostingFlow::final_warning() {
  host_->key(keys::kEnter);
  return *this;
}

ScriptedOutcome PostingFlow::run_to_end() { return run_scripted(posting::run, *host_); }

std::string PostingFlow::run_until_waiting() { return lx::testing::run_until_waiting(posting::run, *host_); }

std::string PostingFlow::notice_text() const {
  std::string joined;
  for (int row = 9; row <= 22; ++row) {
    // The blank put before each row keeps its first word apart from the last word of the row
    // above; the condition below drops leading blanks and folds runs of them into one.
    for (const char ch : " " + host_->page().row_text(row).substr(11, 58)) {
      if (ch != ' ' || (!joined.empty() && joined.back() != ' ')) joined += ch;
    }
  }
  return joined;
}

void PostingFlow::expect_turned_away_at_notice(const std::string& ledgers, const std::string& rates) {
  new_host();
  host_->key(keys::kEnter);
  EXPECT_EQ(run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(ledger_bytes(), ledgers);
  EXPECT_EQ(rates_bytes(), rates);
}

// A plain return counts as ending to the system. An exception of another type, such as one thrown
// by the watch to stop the run, passes on to the caller.
ScriptedOutcome PostingFlow::run_watched(const WriteWatch& watch) {
  ScriptedOutcome outcome;
  try {
    posting::run_watched(*host_, watch);
    outcome.ended_to_system = true;
  } catch (const ProgramExit& exit) {
    outcome.started_program = exit.started_program;
  } catch (const RuntimeError& error) {
    outcome.runtime_error = error.what();
  }
  host_->printer().flush();
  return outcome;
}

std::vector<std::string> PostingFlow::printed_trimmed() const {
  std::vector<std::string> lines;
  // For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
  // becomes empty.
  for (const std::string& line : printed()) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  return lines;
}

float PostingFlow::entry_count() const { return data_.read_rate(data::kEntryCountRecord).counter(); }

bool PostingFlow::journal_present() const { return data::posting_interrupted(data_.data_directory()); }

int PostingFlow::beeps() const {
  int count = 0;
  for (const RecordedTone& tone : host_->tones()) count += tone.frequency == 100 ? 1 : 0;
  return count;
}

std::string line_at(std::initializer_list<Piece> pieces) {
  std::string line;
  for (const Piece& piece : pieces) {
    line.resize(static_cast<std::size_t>(piece.column - 1), ' ');
    line += piece.text;
  }
  return line;
}

// The first match decides, and whatever matches nothing counts as an entry, even a line of blanks.
// The double bracket marks the first opening line; entries carry single ones.
std::string line_kinds(const std::vector<std::string>& printed) {
  std::string kinds;
  for (const std::string& line : printed) {
    if (line.empty()) {
      kinds += '.';
    } else if (line == "\f") {
      kinds += 'F';
    } else if (line.find("[[") != std::string::npos || line.find("Opening Amounts") != std::string::npos) {
      kinds += 'O';
    } else if (line.find("Closing Amounts") != std::string::npos || line.find("*****") != std::string::npos) {
      kinds += 'C';
    } else {
      kinds += 'N';
    }
  }
  return kinds;
}

}  // namespace lx::posting::testing
