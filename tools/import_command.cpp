// lxtools import clients|entries FILE.csv [--apply] [--encoding NAME]: a dry
// run by default, telling line by line what would be added and what is
// refused; --apply writes only when nothing is refused.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "sections/audit_copy.h"
#include "sections/audit_trail.h"
#include "sections/entry_storing.h"
#include "platform/printer.h"
#include "records/rate_record.h"
#include "records/read_only_file.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/entry_batch.h"
#include "safekeeping/pending_entry.h"
#include "safekeeping/snapshots.h"
#include "tools/imports/client_import.h"
#include "tools/imports/entry_import.h"
#include "tools/commands.h"
#include "tools/import_office.h"
#include "tools/tool_printer.h"
#include "tools/visible_text.h"

namespace lx::tools {

namespace {

struct ImportRequest {
  std::string kind;  // "clients"
  std::string file;
  bool apply = false;
  TextEncoding encoding = TextEncoding::Utf8;
};

std::optional<ImportRequest> request_of(const CommandLine& command_line) {
  const std::vector<std::string>& words = command_line.arguments;
  ImportRequest request;
  std::vector<std::string> plain;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--apply") {
      request.apply = true;
      continue;
    }
    std::string name;
    if (word == "--encoding" && i + 1 < words.size()) {
      name = words[++i];
    } else if (word.starts_with("--encoding=")) {
      name = word.substr(11);
    } else if (word.starts_with("-") && word != "-") {
      command_line.err << "lxtools: import: unknown option '" << visible_text(word) << "'\nTry 'lxtools --help'.\n";
      return std::nullopt;
    } else {
      plain.push_back(word);
      continue;
    }
    const auto encoding = encoding_named(name);
    if (!encoding) {
      command_line.err << "lxtools: import: the encoding '" << visible_text(name)
                       << "' is none of utf-8, cp437 and latin-1\nTry 'lxtools --help'.\n";
      return std::nullopt;
    }
    request.encoding = *encoding;
  }
  if (plain.size() != 2 || (plain[0] != "clients" && plain[0] != "entries")) {
    command_line.err << "lxtools: import: give what and the file: import clients FILE.csv, or import entries "
                        "FILE.csv\nTry 'lxtools --help'.\n";
    return std::nullopt;
  }
  request.kind = plain[0];
  request.file = plain[1];
  return request;
}

std::optional<std::string> file_text(const CommandLine& command_line, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    command_line.err << "lxtools: import: cannot read " << visible_text(path) << "\n";
    return std::nullopt;
  }
  return text.str();
}

std::string_view kind_word(ImportNote::Kind kind) {
  switch (kind) {
    case ImportNote::Kind::Adds: return "";
    case ImportNote::Kind::Warning: return "warning: ";
    case ImportNote::Kind::Refused: return "refused: ";
  }
  return "";
}

std::string count_of(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void tell_notes(const CommandLine& command_line, const ImportNotes& notes) {
  for (const ImportNote& note : notes.notes) {
    command_line.out << "  line " << note.line << ": " << kind_word(note.kind) << visible_text(note.text) << "\n";
  }
}

// "record 5" or "records 5 to 9".
std::string records_said(int first, int last) {
  if (first == last) return "record " + std::to_string(first);
  return "records " + std::to_string(first) + " to " + std::to_string(last);
}

// How the report of a plan speaks of what it adds.
struct PlanWords {
  std::string_view heading;  // "Clients"
  std::string_view one, many;
  std::string_view dry_run;  // what the heading adds for a dry run
  // What --apply would do instead of adding them, for a dry run that found
  // a stopped run of the same import; empty when there is none.
  std::string instead = {};
};

// The plan line by line and its counts; gives the exit status when nothing
// more is to be done (something refused, a dry run, nothing to add).
std::optional<int> tell_plan(const CommandLine& command_line, const ImportRequest& request,
                             const std::filesystem::path& directory, const ImportNotes& notes, std::size_t adding,
                             const PlanWords& words) {
  std::ostream& out = command_line.out;
  out << words.heading << " from " << visible_text(request.file) << " for " << visible_text(directory.string())
      << (request.apply ? std::string_view(":\n") : words.dry_run);
  tell_notes(command_line, notes);
  std::size_t would_add = 0;
  for (const ImportNote& note : notes.notes) would_add += note.kind == ImportNote::Kind::Adds ? 1 : 0;
  out << count_of(would_add, words.one, words.many) << " to add, " << count_of(notes.refused, "refusal", "refusals")
      << ", " << count_of(notes.warnings, "warning", "warnings") << ".\n";
  if (notes.refused != 0) {
    out << "Nothing was written: put the refused lines right and run it again.\n";
    return kExitProblem;
  }
  if (adding == 0) {
    out << "Nothing to add.\n";
    return kExitSuccess;
  }
  if (!request.apply) {
    if (words.instead.empty()) {
      out << "Add " << (adding == 1 ? "it" : "them") << " with";
    } else {
      out << words.instead << "; with";
    }
    out << ": lxtools import " << request.kind << " " << visible_text(request.file) << " --apply\n";
    return kExitSuccess;
  }
  return std::nullopt;
}

int import_clients(const CommandLine& command_line, const ImportRequest& request, const std::string& text) {
  const std::string command = "import clients";
  auto office = open_import_office(command_line, command,
                                   request.apply ? data::OfficeUse::ChangesBooks : data::OfficeUse::ReadsOnly);
  if (!office) return kExitProblem;
  const ClientImportPlan plan = plan_client_import(read_csv(text), request.encoding, office->clients);
  const std::size_t adding = plan.notes.refused == 0 ? plan.added.size() : 0;
  if (const auto done = tell_plan(command_line, request, office->directory, plan.notes, adding,
                                  {"Clients", "client", "clients", " (a dry run: nothing is written):\n"})) {
    return *done;
  }
  std::ostream& out = command_line.out;
  const std::string snapshot = data::take_snapshot(office->directory, local_time_now(), "import clients");
  data::LedgerFile ledger(data::data_file_path(office->directory, data::kLedgerFileName));
  data::RatesFile rates(data::data_file_path(office->directory, data::kRatesFileName));
  if (data::client_append_unfinished(office->directory)) {
    data::settle_unfinished_append(office->directory, ledger, office->ledger_count);
  }
  data::append_clients(office->directory, ledger, rates, office->ledger_count, plan.added);
  const int first = office->ledger_count + 1;
  const int last = office->ledger_count + static_cast<int>(adding);
  out << "Added " << count_of(adding, "client", "clients") << " as "
      << records_said(first, last)
      << ". The files as they were before are snapshot " << visible_text(snapshot)
      << "; undo with: lxtools restore " << visible_text(snapshot) << "\n";
  return kExitSuccess;
}

RatesInForce rates_in_force(const OfficeView& view) {
  const auto record = [&view](int number) {
    if (!view.rates) return data::RateRecord();
    return data::RateRecord::from_bytes(view.rates->record(static_cast<std::uint64_t>(number), data::RateRecord::kLength));
  };
  const data::RateRecord dates = record(data::kRatesRecord);
  RatesInForce rates{dates.rate_month(), dates.rate_year(), dates.mileage_rate(), dates.markup_percent(),
                     dates.prof_id(), {}};
  for (int slot = 1; slot <= data::kEditableProfessionals; ++slot) {
    const data::RateRecord professional = record(slot);
    rates.professionals.push_back({professional.prof_id(), professional.prof_name(), professional.prof_rate()});
  }
  return rates;
}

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
  if (stopped.stored_from != 0) {
    stopped.orphan.file.remove();
    command_line.out << "A run of this import that stopped had stored its " << count << " already, as "
                     << records_said(stopped.stored_from, stopped.stored_from + last_of)
                     << ": nothing was added or printed again.\n";
    return kExitSuccess;
  }
  if (!pending.printed) return std::nullopt;
  const int first = data::settle_pending_import(batch.lock, batch.rates, batch.entries, pending).entry_number;
  stopped.orphan.file.remove();
  command_line.out << "A run of this import that stopped had printed the lines of its " << count
                   << " but not stored them: stored now as " << records_said(first, first + last_of)
                   << ", their lines not printed again.\n";
  return kExitSuccess;
}

// A stopped run that printed only some of its lines gives way to this one:
// its entries and its copy of the audit trail go once this run's entries are
// pending, so that every line it printed is pending all the while.
void replace_stopped_run(const CommandLine& command_line, StoppedRun& stopped, const ImportOffice& office) {
  const data::PendingImport& pending = *stopped.orphan.import;
  stopped.orphan.file.remove();
  if (!pending.audit_copy.empty()) {
    std::error_code ignored;
    std::filesystem::remove(audit_copy_folder(office.directory) / pending.audit_copy, ignored);
  }
  command_line.out << "A run of this import that stopped while printing stored none of its entries: strike out "
                      "the lines it printed; they are all printed again below this run's header.\n";
}

int apply_entry_import(const CommandLine& command_line, const ImportRequest& request, ImportOffice& office,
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
  // As the daily input does: the header, then the lines; but the entries are
  // pending together from before the first line until all are stored.
  KeptAuditCopy kept_copy(printer, office.directory, local_time_now());
  batch.audit_copy = &kept_copy.copy();
  std::optional<ImportStoring> storing;
  try {
    print_audit_header(printer, rates);
    storing.emplace(rates, plan.entries, plan.lines, request.file, batch);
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

// What --apply would do with a stopped run of the same entries, as the dry
// run finds it without taking it; empty when there is none.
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

int import_entries(const CommandLine& command_line, const ImportRequest& request, const std::string& text) {
  const std::string command = "import entries";
  auto office = open_import_office(command_line, command,
                                   request.apply ? data::OfficeUse::TypesEntries : data::OfficeUse::ReadsOnly);
  if (!office) return kExitProblem;
  const data::CounterReading& waiting_count = office->view.entry_count;
  if (waiting_count.damaged) {
    command_line.err << "lxtools: " << command
                     << ": the count of the batch in LXSCHED.DAT cannot be right; lxtools check names it. Nothing was "
                        "imported.\n";
    return kExitProblem;
  }
  const int waiting = std::max(waiting_count.value, 0);
  const RatesInForce rates = rates_in_force(office->view);
  const EntryImportPlan plan = plan_entry_import(read_csv(text), request.encoding, office->clients, rates, waiting);
  PlanWords words{"Entries", "entry", "entries", " (a dry run: nothing is written or printed):\n"};
  if (!request.apply) words.instead = stopped_run_said(*office, rates, plan);
  if (const auto done = tell_plan(command_line, request, office->directory, plan.notes, plan.entries.size(), words)) {
    return *done;
  }
  return apply_entry_import(command_line, request, *office, rates, plan);
}

}  // namespace

int run_import(const CommandLine& command_line) {
  const auto request = request_of(command_line);
  if (!request) return kExitUsage;
  const auto text = file_text(command_line, request->file);
  if (!text) return kExitProblem;
  if (request->kind == "entries") return import_entries(command_line, *request, *text);
  return import_clients(command_line, *request, *text);
}

}  // namespace lx::tools
