/*
 * Opens the office's files for reading and reports on them. open_office builds the view in a fixed
 * order: the location record, the data directory it leads to, the three data files there, then the
 * counters and the clients' file numbers read from them. The other functions take that finished
 * view: check_input turns it into the checker's input, summary_lines describes each file, and
 * check_report joins both with the findings and counts them. When the directory cannot be resolved
 * the data files stay absent, and the later steps allow for that.
 */
#include "tools/office/office_view.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_location.h"
#include "books/posting_history.h"
#include "safekeeping/lost_history.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/office_rights.h"
#include "safekeeping/pending_entry.h"
#include "safekeeping/snapshots.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "tools/office/leftovers.h"

namespace lx::tools {
namespace {

// Prints the number as stored, not as interpreted, so that a damaged counter shows what the file
// really has.
std::string counter_text(const data::CounterReading& reading) {
  return bare_number_text(reading.stored, Precision::Single);
}

// A null file means the data directory was never found, which is told apart from a file that is
// missing in a known directory.
std::string holding(const data::ReadOnlyFile* file, DataFile which) {
  if (file == nullptr) return "not available";
  switch (file->state()) {
    case data::ReadOnlyFile::State::Missing:
      return "not there yet (reads as empty)";
    case data::ReadOnlyFile::State::Unreadable:
      return "cannot be read";
    case data::ReadOnlyFile::State::Open:
      break;
  }
  // With ledgers of 139 bytes, a file of 300 gives "300 bytes, 2 records and 22 bytes more".
  const std::uint64_t whole = data::whole_records(file->size(), record_length(which));
  const std::uint64_t partial = data::partial_record_bytes(file->size(), record_length(which));
  std::string text = std::to_string(file->size()) + " bytes, " + std::to_string(whole) +
                     (whole == 1 ? " record" : " records");
  if (partial != 0) text += " and " + std::to_string(partial) + " bytes more";
  return text;
}

}  // namespace

std::string_view file_name(DataFile file) {
  switch (file) {
    case DataFile::Ledgers: return data::kLedgerFileName;
    case DataFile::Location: return data::kLocationFileName;
    case DataFile::Rates: return data::kRatesFileName;
    case DataFile::Entries: return data::kEntryFileName;
  }
  return {};
}

std::string_view file_description(DataFile file) {
  switch (file) {
    case DataFile::Ledgers: return "client ledgers";
    case DataFile::Location: return "data location";
    case DataFile::Rates: return "rates and counters";
    case DataFile::Entries: return "daily entries";
  }
  return {};
}

std::size_t record_length(DataFile file) {
  switch (file) {
    case DataFile::Ledgers: return data::ClientLedger::kLength;
    case DataFile::Location: return data::DataLocation::kSetupRecordLength;
    case DataFile::Rates: return data::RateRecord::kLength;
    case DataFile::Entries: return data::DailyEntry::kLength;
  }
  // One rather than zero, because last_record divides by this length.
  return 1;
}

// The pointer leads into this view, so it must not outlive it. Null stands for a data file that
// was not opened because its directory is unknown.
const data::ReadOnlyFile* OfficeView::file(DataFile which) const {
  switch (which) {
    case DataFile::Ledgers: return ledgers ? &*ledgers : nullptr;
    case DataFile::Location: return &location_file;
    case DataFile::Rates: return rates ? &*rates : nullptr;
    case DataFile::Entries: return entries ? &*entries : nullptr;
  }
  return nullptr;
}

// A negative counter is raised to 0, which lets callers cast the result to an unsigned type.
int OfficeView::live_count(DataFile which) const {
  const data::CounterReading* reading = which == DataFile::Ledgers   ? &ledger_count
                                        : which == DataFile::Entries ? &entry_count
                                                                     : nullptr;
  if (reading == nullptr || reading->damaged) return 0;
  return std::max(reading->value, 0);
}

std::uint64_t OfficeView::last_record(DataFile which) const {
  // The location file has only its record 1.
  if (which == DataFile::Location) return 1;
  const data::ReadOnlyFile* opened = file(which);
  const std::uint64_t length = record_length(which);
  // Rounds up so that a partial last record can be paged to: 300 bytes at 139 a record give 438 /
  // 139 = 3. A counter of 5 would then raise the result to 5, and an empty file with no count
  // still gives 1.
  const std::uint64_t in_file = opened == nullptr ? 0 : (opened->size() + length - 1) / length;
  return std::max<std::uint64_t>({in_file, static_cast<std::uint64_t>(live_count(which)), 1});
}

OfficeView open_office(const data::LocationContext& context) {
  OfficeView office{data::ReadOnlyFile(data::data_file_path(context.program_directory, data::kLocationFileName)),
                    {}, {}, std::nullopt, std::nullopt, std::nullopt, {}, {}, std::nullopt, {}};
  // Decoded before the directory is resolved, because the resolving starts from this record.
  office.location = data::DataLocation::decode(office.location_file.read(0, data::DataLocation::kSetupRecordLength));
  office.resolved = data::resolve_location(context, office.location, data::MissingFolders::Report);
  // A missing folder still has a known path, so the files are opened there and show as missing.
  // With any other failure there is no path to use, and the view goes back with its data files
  // absent.
  const bool folder_known = office.resolved.ready() || office.resolved.status == data::LocationStatus::FolderMissing;
  if (!folder_known) return office;
  const auto& directory = office.resolved.directory;
  office.rates.emplace(data::data_file_path(directory, data::kRatesFileName));
  office.ledgers.emplace(data::data_file_path(directory, data::kLedgerFileName));
  office.entries.emplace(data::data_file_path(directory, data::kEntryFileName));
  office.contacts = data::read_contacts(directory);
  // Reads through office.rates, so it may be called only after the rates file has been emplaced
  // above.
  const auto counter = [&](int record) {
    const auto bytes = office.rates->record(static_cast<std::uint64_t>(record), data::RateRecord::kLength);
    return data::interpret_counter(data::RateRecord::from_bytes(bytes).counter());
  };
  office.ledger_count = counter(data::kLedgerCountRecord);
  office.entry_count = counter(data::kEntryCountRecord);
  // Left absent, not empty, when the numbers cannot be known: an empty list would say that the
  // office has no clients.
  if (office.ledgers->state() != data::ReadOnlyFile::State::Unreadable && !office.ledger_count.damaged) {
    // The smaller of the counted and the whole records in the file, so that nothing is decoded
    // past its end: a count of 5 over 300 bytes reads 2. A negative count reads none.
    const std::uint64_t present = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(std::max(office.ledger_count.value, 0)),
        data::whole_records(office.ledgers->size(), data::ClientLedger::kLength));
    std::vector<float>& values = office.client_file_values.emplace();
    for (std::uint64_t n = 1; n <= present; ++n) {
      const auto client = data::ClientLedger::decode(office.ledgers->record(n, data::ClientLedger::kLength));
      // Record n lands at index n - 1. The value is narrowed to single precision, where 16777217
      // becomes 16777216, so a number compared with it has to be narrowed too.
      values.push_back(static_cast<float>(text_value(client.file_number)));
    }
  }
  return office;
}

// The images are loaded from whichever files the view opened, even when the folder is missing; the
// history, journal and other traces are looked for only in a directory that is ready.
data::OfficeFiles check_input(const OfficeView& office) {
  data::OfficeFiles files;
  files.location = data::load_image(office.location_file, data::checked_bytes_of_location());
  files.resolved = office.resolved;
  if (office.rates) files.rates = data::load_image(*office.rates, data::checked_bytes_of_rates());
  if (office.ledgers) files.ledgers = data::load_image(*office.ledgers, data::checked_bytes_of_ledgers());
  if (office.entries) files.entries = data::load_image(*office.entries, data::checked_bytes_of_entries());
  if (office.resolved.ready()) {
    files.history = data::read_posting_history(office.resolved.directory);
    files.client_append_unfinished = data::client_append_unfinished(office.resolved.directory);
    files.orphan_entries = data::orphan_entry_names(office.resolved.directory);
    files.contacts = office.contacts;
    files.orphan_imports = data::orphan_imports(office.resolved.directory);
    files.lost_history = data::lost_history(office.resolved.directory, office.entry_count);
    const auto journal_path = data::posting_journal_path(office.resolved.directory);
    std::error_code unknown;
    // Anything but an ordinary file there (a pipe) could hang a plain read.
    if (std::filesystem::exists(journal_path, unknown) && !std::filesystem::is_regular_file(journal_path, unknown)) {
      // Reported as damaged so that the check names it. The early return loses nothing only
      // because the journal is the last thing filled in; a step added after it would be skipped
      // here.
      files.journal.state = data::JournalState::Damaged;
      files.journal.problem = journal_path.string() + " is not an ordinary file.";
      return files;
    }
    // A journal that cannot be read becomes a finding of its own instead of ending the whole
    // check.
    try {
      files.journal = data::read_posting_journal(office.resolved.directory);
    } catch (const std::exception& error) {
      files.journal.state = data::JournalState::Damaged;
      files.journal.problem = error.what();
    }
  }
  return files;
}

std::vector<std::string> summary_lines(const OfficeView& office) {
  std::vector<std::string> lines;
  const bool located = !office.resolved.directory.empty();
  lines.push_back(located ? "Data directory " + office.resolved.directory.string() + " (" +
                                cp437_to_utf8(office.resolved.dos_text) + ")"
                          : "Data directory not known");
  for (DataFile which : kAllFiles) {
    std::string line = std::string(file_name(which)) + "  " + holding(office.file(which), which);
    // The counters are shown only from an open rates file; otherwise they would come from a read
    // that found nothing.
    if (which == DataFile::Rates && office.rates && office.rates->open()) {
      line += "; ledger_count " + counter_text(office.ledger_count) + ", entry_count " +
              counter_text(office.entry_count);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Each line that names a problem must also be counted in findings, since that number alone decides
// the closing line; the summary, history and contacts lines are plain information and are not
// counted.
CheckReport check_report(const OfficeView& office) {
  CheckReport report;
  std::vector<std::string>& lines = report.lines;
  lines = summary_lines(office);
  const data::OfficeFiles files = check_input(office);
  const data::HistoryReading& history = files.history;
  // The history is checked too, so it is named with what it holds.
  if (history.present) {
    const std::size_t transactions = history.transactions.size();
    lines.push_back(std::string(data::kPostingHistoryName) + "  " + std::to_string(transactions) +
                    (transactions == 1 ? " transaction" : " transactions") + " posted");
  }
  if (office.contacts.present && office.contacts.problem.empty()) {
    const std::size_t clients = office.contacts.contacts.size();
    lines.push_back(std::string(data::kContactsFileName) + "  the contact details of " + std::to_string(clients) +
                    (clients == 1 ? " client" : " clients"));
  }
  const std::vector<data::Finding> findings = data::check_office_files(files);
  for (const data::Finding& finding : findings) lines.push_back(data::finding_line(finding));
  // Sets the count, while the later sources add to it, so this has to stay ahead of them.
  report.findings = findings.size();
  for (const data::HistoryProblem& problem : history.problems) {
    lines.push_back(data::history_problem_line(problem));
    ++report.findings;
  }
  if (office.resolved.ready()) {
    if (const auto stopped = data::stopped_restore(office.resolved.directory)) {
      lines.push_back(data::stopped_restore_text(*stopped));
      ++report.findings;
    }
    for (std::string& finding : data::rights_findings(office.resolved.directory)) {
      lines.push_back(std::move(finding));
      ++report.findings;
    }
    // The location file lies in the program directory, so its parent gives that directory without
    // the view having to keep it.
    for (std::string& leftover : leftover_lines(office.location_file.path().parent_path(), office.resolved.directory)) {
      lines.push_back(std::move(leftover));
      ++report.findings;
    }
  }
  lines.push_back(report.clean() ? "All the files are in order."
                                 : std::to_string(report.findings) +
                                       (report.findings == 1 ? " problem found." : " problems found."));
  return report;
}

}  // namespace lx::tools
