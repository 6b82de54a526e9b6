/*
 * Prepares a small office on disk and plays a typed script through the entry program. A test
 * chains calls that queue keys and answers, then one of the run functions starts the program,
 * which uses them in the order they were queued. Nothing is checked while queuing, so a missing or
 * surplus answer shifts those after it to the wrong questions. Afterwards the counts, record bytes
 * and tones are read back from the data files and the host.
 */
#include "tests/entry/entry_flow.h"

#include "records/rate_record.h"
#include "tests/support/script_runs.h"

namespace lx::entry::testing {

// host_ is built from the directory of data_, so data_ must be constructed first. The order in
// which the class declares them decides that, not the order in this list.
EntryFlow::EntryFlow() : host_(data_.program_directory()) {
  data_.attach(host_);
  data_.write_location();
  data_.write_rates("DEC", "1989", 0.25F, 15.0F, 1000.0F, "100");
  data_.write_professional(1, "100", "SMITH", 60.0F);
  data_.write_professional(2, "200", "JONES", 85.0F);
  // The unused slots are written too, with the placeholder text that the printed header shows.
  for (int slot = 3; slot <= 8; ++slot) data_.write_professional(slot, "___", "_____", 0.0F);
  store_ledgers({client("Acme Ltd", "0012", 120), client("Baker & Sons", "1200"), client("acme works", "0031")});
}

void EntryFlow::store_ledgers(const std::vector<data::ClientLedger>& records) {
  std::filesystem::remove(data_.data_file("LXACCTS.DAT"));  // exactly these clients
  for (std::size_t i = 0; i < records.size(); ++i) data_.write_ledger(static_cast<int>(i) + 1, records[i]);
  // The count is kept apart from the ledger file, so it has to be set again whenever the list
  // changes length.
  data_.set_ledger_count(static_cast<float>(records.size()));
}

EntryFlow& EntryFlow::start_printing(std::string_view lines) {
  host_.type(" ").answer(lines).answer("Y").type(" ").answer("");
  return *this;
}

EntryFlow& EntryFlow::start_without_printing() {
  // The N declines the printed trail, and from there the answers differ from those of
  // start_printing.
  host_.type(" ").answer("55").answer("N").answer("Y").answer("");
  return *this;
}

EntryFlow& EntryFlow::entry_head(std::string_view day, std::string_view file_number, std::string_view consultant,
                                 std::string_view type, std::string_view source) {
  host_.answer(day).answer(file_number).answer(consultant).answer(type);
  // Receipts, typed in either case, are not asked for a source. A source passed with one of these
  // types is ignored, so that no surplus answer is queued.
  const bool receipt = type == "R" || type == "r" || type == "I" || type == "i";
  if (!receipt) host_.answer(source);
  return *this;
}

EntryFlow& EntryFlow::answers(std::initializer_list<std::string_view> typed) {
  for (const std::string_view text : typed) host_.answer(text);
  return *this;
}

EntryFlow& EntryFlow::the_end(bool reminder) {
  host_.answer("THE END");
  // The reminder appears when the run has stored entries. Pass true only then, or the Enter is
  // left over.
  if (reminder) host_.key(keys::kEnter);
  return *this;
}

ScriptedOutcome EntryFlow::run_to_end() { return run_scripted(entry::run, host_); }

std::string EntryFlow::run_until_waiting() { return lx::testing::run_until_waiting(entry::run, host_); }

int EntryFlow::stored_entry_count() const {
  // Reads the stored counter and not the length of the entry file, so a test can compare the two.
  return static_cast<int>(data_.read_rate(data::kEntryCountRecord).counter());
}

std::string EntryFlow::entry_bytes(int n) const {
  const std::string file = entry_file();
  const std::size_t offset = static_cast<std::size_t>(n - 1) * data::DailyEntry::kLength;
  // n counts from 1. A record that is absent or only partly written gives an empty string: the
  // second one needs a file of at least two record lengths.
  if (file.size() < offset + data::DailyEntry::kLength) return {};
  return file.substr(offset, data::DailyEntry::kLength);
}

int EntryFlow::beeps() const {
  int count = 0;
  const auto& tones = host_.tones();
  // A beep is recognised by its tones, 100 followed by 1550. Writing i + 1 < size avoids size() -
  // 1, which would wrap round on an empty list.
  for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
    if (tones[i].frequency == 100 && tones[i + 1].frequency == 1550) ++count;
  }
  return count;
}

std::string run_to_end_on(Host& host) {
  try {
    entry::run(host);
  } catch (const ProgramExit& exit) {
    return exit.started_program;
  }
  // Reached only when the run returns without a program exit; other exceptions pass on to the
  // caller.
  return {};
}

data::ClientLedger client(std::string_view name, std::string_view file_number, double balance) {
  data::ClientLedger record = lx::testing::ledger_record(name, file_number);
  record.balance_due = balance;
  return record;
}

data::DailyEntry expected_entry(std::string_view file_number, std::string_view name, std::string_view type,
                                std::string_view day, std::string_view source, std::string_view associate,
                                std::string_view subject) {
  data::DailyEntry entry;
  entry.file_number = file_number;
  entry.client_name = name;
  entry.entry_type = type;
  entry.day = day;
  entry.source = source;
  entry.associate = associate;
  entry.subject = subject;
  // Month and year match the rates that the constructor writes, so they need no parameter.
  entry.month = "DEC";
  entry.year = "1989";
  return entry;
}

std::string padded(std::string_view text, std::size_t width) {
  // Longer text is cut and shorter text filled with blanks: "Acme Ltd" becomes "Acme" at width 4
  // and gains two blanks at width 10.
  std::string cut(text.substr(0, width));
  cut.resize(width, ' ');
  return cut;
}

std::string bytes_of(const data::DailyEntry& entry) {
  const data::RecordBytes bytes = entry.encode();
  return {bytes.begin(), bytes.end()};
}

std::string line_of(std::string start, std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string line = std::move(start);
  for (const auto& [column, text] : pieces) {
    // Columns count from 1: after "AB", a piece for column 5 first extends the line to 4
    // characters. A piece whose column is already passed is joined on directly, so the pieces must
    // be listed from left to right.
    if (static_cast<int>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

}  // namespace lx::entry::testing
