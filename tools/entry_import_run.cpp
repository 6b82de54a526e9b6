// lxtools import entries --apply: the entries made safe together, and what
// a run of the same import that was stopped left settled first.

#include "tools/entry_import_run.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "platform/printer.h"
#include "platform/printout_title.h"
#include "records/read_only_file.h"
#include "safekeeping/entry_batch.h"
#include "safekeeping/pending_entry.h"
#include "sections/audit_copy.h"
#include "sections/audit_trail.h"
#include "sections/entry_storing.h"
#include "tools/commands.h"
#include "tools/import_words.h"
#include "tools/tool_printer.h"
#include "tools/visible_text.h"

namespace lx::tools {

namespace {

// "lines 2 to 11" of the import's file, or "line 2".
std::string lines_said(const std::vector<int>& lines) {
  if (lines.empty()) return "no line";
  if (lines.size() == 1) return "line " + std::to_string(lines.front());
  return "lines " + std::to_string(lines.front()) + " to " + std::to_string(lines.back());
}

// What is left of a run of the same import that stopped: its pending file,
// held by this run, and whether its entries are in the batch already.
struct StoppedRun {
  data::OrphanEntry orphan;
  int stored_from = 0;
};

// The import's own stopped run, when there is one. Other imports' stopped
// runs whose entries are stored are tidied away; one that is not stored, or
// cannot be read, stops this import (nullopt with why on standard error):
// its lines are on the paper and must be settled first. Typed entries'
// pending files are the daily input's and are left to it.
std::optional<std::optional<StoppedRun>> stopped_runs(const CommandLine& command_line, const ImportOffice& office,
                                                      BatchFiles& batch, const data::PendingImport& own) {
  std::optional<StoppedRun> same;
  for (data::OrphanEntry& orphan : data::claim_orphan_entries(office.lock, office.directory)) {
    if (orphan.record) continue;
    const std::string name = orphan.file.path().filename().string();
    if (!orphan.import) {
      command_line.err << "lxtools: import entries: the pending entries file " << visible_text(name)
                       << " cannot be read (" << orphan.problem
                       << "); the daily input sets it aside when it starts. Nothing was imported.\n";
      return std::nullopt;
    }
    const int stored_from = data::stored_import_number(batch.rates, batch.entries, *orphan.import);
    if (orphan.import->entries == own.entries && !same) {
      same.emplace(StoppedRun{std::move(orphan), stored_from});
      continue;
    }
    if (stored_from != 0) {
      orphan.file.remove();
      continue;
    }
    command_line.err << "lxtools: import entries: an import of " << visible_text(orphan.import->source) << " ("
                     << lines_said(orphan.import->lines) << ") stopped after printing its lines, before storing them ("
                     << visible_text(name) << "). Run that import again, or start the daily input, to store or drop "
                     << "them. Nothing was imported.\n";
    return std::nullopt;
  }
  return same;
}

// A run of the same import stopped: its entries are stored, or every line
// was printed and they are stored now; either way nothing is printed again.
// Gives nullopt when the run stopped while printing, so that this run does it again.
std::optional<int> finish_stopped_run(const CommandLine& command_line, StoppedRun& stopped, BatchFiles& batch) {
  const data::PendingImport& pending = *stopped.orphan.import;
  const std::string& count = count_of(pending.entries.size(), "entry", "entries");
  const int last_of = static_cast<int>(pending.entries.size()) - 1;
  // Each is said before the pending file goes: a stop in between leaves it,
  // and the next run finds the entries stored.
  if (stopped.stored_from != 0) {
    command_line.out << "A run of this import that stopped had stored its " << count << " already, as "
                     << records_said(stopped.stored_from, stopped.stored_from + last_of)
                     << ": nothing was added or printed again.\n"
                     << std::flush;
    stopped.orphan.file.remove();
    return kExitSuccess;
  }
  if (!pending.printed) return std::nullopt;
  const int first = data::settle_pending_import(batch.lock, batch.rates, batch.entries, pending).entry_number;
  command_line.out << "A run of this import that stopped had printed the lines of its " << count
                   << " but not stored them: stored now as " << records_said(first, first + last_of)
                   << ", their lines not printed again.\n"
                   << std::flush;
  stopped.orphan.file.remove();
  return kExitSuccess;
}

// A stopped run that printed only some of its lines gives way to this one:
// its entries and its copy of the audit trail go once this run's entries are
// pending, so that every line it printed is pending all the while.
void replace_stopped_run(const CommandLine& command_line, StoppedRun& stopped, const ImportOffice& office) {
  const data::PendingImport& pending = *stopped.orphan.import;
  stopped.orphan.file.remove();
  // Only a copy in the copies' folder: the name comes from a file in the data directory.
  const std::filesystem::path copy(pending.audit_copy);
  if (!pending.audit_copy.empty() && copy.filename() == copy && copy.extension() == ".txt") {
    std::error_code ignored;
    std::filesystem::remove(audit_copy_folder(office.directory) / copy, ignored);
  }
  command_line.out << "A run of this import that stopped while printing stored none of its entries: strike out "
                      "the lines it printed; they are all printed again below this run's header.\n";
}

}  // namespace

int apply_entry_import(const CommandLine& command_line, const std::string& source, ImportOffice& office,
                       const RatesInForce& rates, const EntryImportPlan& plan) {
  std::ostream& out = command_line.out;
  std::ostream& err = command_line.err;
  data::RatesFile rates_file(data::data_file_path(office.directory, data::kRatesFileName));
  data::EntryFile entries(data::data_file_path(office.directory, data::kEntryFileName));
  BatchFiles batch{office.lock, office.directory, rates_file, entries, nullptr};
  data::PendingImport own;
  for (const ValuedEntry& entry : plan.entries) own.entries.push_back(audit_record(rates, entry).encode());
  auto stopped = stopped_runs(command_line, office, batch, own);
  if (!stopped) return kExitProblem;
  if (*stopped) {
    if (const auto done = finish_stopped_run(command_line, **stopped, batch)) return *done;
  }
  const std::string count = count_of(plan.entries.size(), "entry", "entries");
  Printer printer(tool_printer_sink(command_line));
  printer.set_width(132);
  printer.begin_printout(dated_printout(local_time_now(), "Audit trail, entries imported", kAuditTrailColumns));
  // As the daily input does: the header, then the lines; but the entries are
  // pending together from before the first line until all are stored.
  KeptAuditCopy kept_copy(printer, office.directory, local_time_now());
  batch.audit_copy = &kept_copy.copy();
  std::optional<ImportStoring> storing;
  try {
    print_audit_header(printer, rates);
    storing.emplace(rates, plan.entries, plan.lines, source, batch);
  } catch (const std::exception& error) {
    err << "lxtools: import entries: " << visible_text(error.what()) << "\n";
    out << "Stopped before any entry's line was printed: none of the " << count << " was stored or printed.\n";
    return kExitProblem;
  }
  if (*stopped) replace_stopped_run(command_line, **stopped, office);
  const std::string pending_name = visible_text(storing->file().filename().string());
  try {
    storing->print_lines(printer);
  } catch (const std::exception& error) {
    err << "lxtools: import entries: " << visible_text(error.what()) << "\n";
    out << "Stopped while printing the lines: none of the " << count << " (" << lines_said(plan.lines)
        << ") was stored. The lines that reached the printer wait with the others as pending entries ("
        << pending_name
        << "); once the printer works, run the same import again: it prints them all again and stores each once "
           "(strike out this run's lines).\n";
    return kExitProblem;
  }
  int first = 0;
  try {
    first = storing->store();
  } catch (const std::exception& error) {
    err << "lxtools: import entries: " << visible_text(error.what()) << "\n";
    out << "Stopped before storing: none of the " << count << " (" << lines_said(plan.lines)
        << ") was stored, and the files are as they were. Every line is printed: the entries wait as pending ("
        << pending_name << "); once there is room, run the same import again: it stores them without printing them again.\n";
    return kExitProblem;
  }
  const int last = first + static_cast<int>(plan.entries.size()) - 1;
  int status = kExitSuccess;
  std::string closing;
  try {
    print_audit_closing_line(printer, plan.receipts);
    printer.form_feed();
    printer.flush();
  } catch (const std::exception& error) {
    err << "lxtools: import entries: " << visible_text(error.what()) << "\n";
    closing = "; the run's closing line could not be printed";
    status = kExitProblem;
  }
  out << "Added " << count << " to the batch as " << records_said(first, last) << ", each printed on the audit trail"
      << closing << ".\n"
      << std::flush;
  // Said before the pending file goes: a stop in between leaves it, and the
  // rerun finds its entries stored.
  storing->finish();
  return status;
}

std::string stopped_run_said(const ImportOffice& office, const RatesInForce& rates, const EntryImportPlan& plan) {
  std::vector<data::RecordBytes> own;
  for (const ValuedEntry& entry : plan.entries) own.push_back(audit_record(rates, entry).encode());
  const data::ReadOnlyFile* entries = office.view.file(DataFile::Entries);
  const auto record = [entries](int n) {
    return entries == nullptr ? data::RecordBytes(data::DailyEntry::kLength, 0)
                              : entries->record(static_cast<std::uint64_t>(n), data::DailyEntry::kLength);
  };
  for (const auto& [name, pending] : data::orphan_imports(office.directory)) {
    if (own.empty() || pending.entries != own) continue;
    const int first = data::stored_import_number(office.view.entry_count.value, record, pending);
    if (first != 0) {
      return "A run of this import that stopped stored them already, as " +
             records_said(first, first + static_cast<int>(own.size()) - 1) + ": nothing is added again";
    }
    if (pending.printed) {
      return "A run of this import that stopped printed their lines but did not store them: they are stored without "
             "printing them again";
    }
    return "A run of this import that stopped while printing stored none of them: they are printed again and stored "
           "once";
  }
  return {};
}

}  // namespace lx::tools
