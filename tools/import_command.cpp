// lxtools import clients|entries FILE.csv [--apply] [OPTION ...]: a dry run
// by default, telling line by line what would be added and what is refused;
// --apply writes only when nothing is refused.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "sections/audit_trail.h"
#include "platform/runtime_error.h"
#include "records/rate_record.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/snapshots.h"
#include "tools/imports/client_import.h"
#include "tools/imports/entry_import.h"
#include "tools/imports/import_request.h"
#include "tools/commands.h"
#include "tools/entry_import_run.h"
#include "tools/import_office.h"
#include "tools/import_words.h"
#include "tools/visible_text.h"

namespace lx::tools {

namespace {

std::optional<ImportRequest> request_of(const CommandLine& command_line) {
  const std::span<const std::string> words(command_line.arguments);
  // The first argument is skipped, so there must be at least one. The rest is the kind, the file
  // and the options.
  ImportRequestReading reading = read_import_request(words.subspan(1));
  if (!reading.request) {
    command_line.err << "lxtools: import: " << visible_text(reading.problem) << "\nTry 'lxtools --help'.\n";
  }
  // Empty when the words could not be read; the reason is already on standard error, and
  // run_import only has to return the usage status.
  return std::move(reading.request);
}

std::optional<std::string> file_text(const CommandLine& command_line, const std::string& path) {
  // Binary mode hands the bytes to the CSV reader unchanged, line endings included.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // The test is on the input stream alone. Copying an empty file sets the fail bit on the output
  // side, so an empty file counts as read and gives an empty text.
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
    case ImportNote::Kind::LeftOut: return "left out: ";
  }
  return "";
}


void tell_notes(const CommandLine& command_line, const ImportNotes& notes) {
  for (const ImportNote& note : notes.notes) {
    command_line.out << "  line " << note.line << ": " << kind_word(note.kind) << visible_text(note.text) << "\n";
  }
}


// How the report of a plan speaks of what it adds.
struct PlanWords {
  std::string_view heading;  // "Clients"
  std::string_view one, many;
  std::string_view dry_run;  // what the heading adds for a dry run
  // tell_plan compares this word with "add"; any other makes the closing line of a dry run start
  // with "Update".
  std::string_view doing = "add";  // what the plan does to them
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
  // Counted from the notes, not from adding, which import_clients sets to 0 once a line is
  // refused. Three good lines and one bad one are thus told as 3 to add and 1 refusal, and nothing
  // is written.
  std::size_t would_add = 0;
  for (const ImportNote& note : notes.notes) would_add += note.kind == ImportNote::Kind::Adds ? 1 : 0;
  out << count_of(would_add, words.one, words.many) << " to " << words.doing << ", " << count_of(notes.refused, "refusal", "refusals")
      << ", " << count_of(notes.warnings, "warning", "warnings") << ".\n";
  // This comes before the test for nothing to add, so that an import with refused lines ends with
  // the problem status and not as a success.
  if (notes.refused != 0) {
    out << "Nothing was written: put the refused lines right and run it again.\n";
    return kExitProblem;
  }
  if (adding == 0) {
    out << "Nothing to " << words.doing << ".\n";
    return kExitSuccess;
  }
  // Both wordings end in the same command, the request put as one that applies: "Add them with:
  // ..." or, after a stopped run, the text of instead followed by "; with: ...".
  if (!request.apply) {
    if (words.instead.empty()) {
      out << (words.doing == "add" ? "Add " : "Update ") << (adding == 1 ? "it" : "them") << " with";
    } else {
      out << words.instead << "; with";
    }
    out << ": " << visible_text(apply_command(request)) << "\n";
    return kExitSuccess;
  }
  // No status means that --apply was given, nothing was refused and there is something to write,
  // so the caller goes on.
  return std::nullopt;
}

int import_clients(const CommandLine& command_line, const ImportRequest& request, const std::string& text) {
  const std::string command = "import clients";
  // The lock is asked for by what the run will do: a dry run only reads, and --apply changes the
  // books.
  auto office = open_import_office(command_line, command,
                                   request.apply ? data::OfficeUse::ChangesBooks : data::OfficeUse::ReadsOnly);
  if (!office) return kExitProblem;
  // The plan is worked out against the contacts already held, so contacts that could not be read
  // stop the import, even a dry run.
  if (!office->view.contacts.problem.empty()) {
    command_line.err << "lxtools: " << command << ": " << visible_text(office->view.contacts.problem)
                     << "; lxtools check names it. Nothing was imported.\n";
    return kExitProblem;
  }
  const ClientImportPlan plan = plan_client_import(read_import_file(text, request.options), request.options,
                                                   office->clients, office->view.contacts.contacts);
  const std::size_t adding = plan.notes.refused == 0 ? plan.added.size() : 0;
  // An update counts as one however many clients it touches, because it is a single write of the
  // contacts' file. If no detail differs it is 0, and tell_plan ends with nothing to update.
  const std::size_t updating = plan.updates && plan.contacts_changed ? 1 : 0;
  if (const auto done = tell_plan(command_line, request, office->directory, plan.notes, adding + updating,
                                  {"Clients", "client", "clients", " (a dry run: nothing is written):\n",
                                   plan.updates ? "update" : "add"})) {
    return *done;
  }
  std::ostream& out = command_line.out;
  std::string snapshot;
  try {
    // Taken before the first write and inside the try: if the snapshot fails, no book has been
    // touched, and its name is needed later for the undo line.
    snapshot = data::take_snapshot(office->directory, local_time_now(), "import clients");
    // An update rewrites only the contacts; the ledger and rates files are not opened.
    if (plan.updates) {
      data::write_contacts(office->directory, plan.contacts);
    } else {
      data::LedgerFile ledger(data::data_file_path(office->directory, data::kLedgerFileName));
      data::RatesFile rates(data::data_file_path(office->directory, data::kRatesFileName));
      // An append that was stopped earlier is settled against the count before new records are
      // added after it.
      if (data::client_append_unfinished(office->directory)) {
        data::settle_unfinished_append(office->directory, ledger, office->ledger_count);
      }
      // The details of clients an unfinished append never counted go with its records.
      data::ClientContacts contacts = plan.contacts;
      // Keeps only details whose key belongs to a counted client or to one being added now. If a
      // stopped append left details for "0126", they go unless this plan adds "0126" itself, in
      // which case the plan's client claims them.
      std::erase_if(contacts, [&](const auto& entry) {
        const auto named = [&](const data::ClientLedger& client) { return data::contact_key(client.file_number) == entry.first; };
        return std::none_of(office->clients.begin(), office->clients.end(), named) &&
               std::none_of(plan.added.begin(), plan.added.end(), named);
      });
      // The sizes are compared as well because the clearing above can drop entries when the plan
      // itself changed no contacts, and the file must then be written too.
      const bool contacts_changed = plan.contacts_changed || contacts.size() != office->view.contacts.contacts.size();
      // The contacts are written from inside the append, so a failure to write them passes through
      // append_clients, which can take its records back, before it reaches the catch below.
      data::append_clients(office->directory, ledger, rates, office->ledger_count, plan.added, [&] {
        if (contacts_changed) data::write_contacts(office->directory, contacts);
      });
    }
  } catch (const RuntimeError& error) {
    // The snapshot, the append and the contacts' file each take back what they began.
    command_line.err << "lxtools: " << command << ": " << visible_text(error.what())
                     << (plan.updates ? std::string("\nNothing was changed")
                                      : "\nNothing was added: the client file holds the " +
                                            std::to_string(office->ledger_count) + " clients it held")
                     << "; run the import again once the cause is put right.\n";
    return kExitProblem;
  }
  if (plan.updates) {
    out << "Updated the contact details in " << visible_text(data::contacts_path(office->directory).string())
        << ". The files as they were before are snapshot " << visible_text(snapshot)
        << "; undo with: lxtools restore " << visible_text(snapshot) << "\n";
    return kExitSuccess;
  }
  // New records follow the counted ones: with 25 clients held and 3 added they are records 26 to
  // 28.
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
    // Without a rates file every lookup gives a default record, so the plan is still made, with
    // nothing in force.
    if (!view.rates) return data::RateRecord();
    return data::RateRecord::from_bytes(view.rates->record(static_cast<std::uint64_t>(number), data::RateRecord::kLength));
  };
  const data::RateRecord dates = record(data::kRatesRecord);
  // Filled by position, with the list of professionals left empty for the loop below. The
  // professional's id in this record is the default one, not that of a slot.
  RatesInForce rates{dates.rate_month(), dates.rate_year(), dates.mileage_rate(), dates.markup_percent(),
                     dates.prof_id(), {}};
  for (int slot = 1; slot <= data::kEditableProfessionals; ++slot) {
    const data::RateRecord professional = record(slot);
    // Every slot is added, blank ones too, so slot n is always at index n - 1.
    rates.professionals.push_back({professional.prof_id(), professional.prof_name(), professional.prof_rate()});
  }
  return rates;
}

int import_entries(const CommandLine& command_line, const ImportRequest& request, const std::string& text) {
  const std::string command = "import entries";
  auto office = open_import_office(command_line, command,
                                   request.apply ? data::OfficeUse::TypesEntries : data::OfficeUse::ReadsOnly);
  if (!office) return kExitProblem;
  const data::CounterReading& waiting_count = office->view.entry_count;
  // With the count in doubt, the place of new entries in the batch is unknown, so the import stops
  // before planning, dry run or not.
  if (waiting_count.damaged) {
    command_line.err << "lxtools: " << command
                     << ": the count of the batch in LXSCHED.DAT cannot be right; lxtools check names it. Nothing was "
                        "imported.\n";
    return kExitProblem;
  }
  // A negative count is taken as an empty batch.
  const int waiting = std::max(waiting_count.value, 0);
  const RatesInForce rates = rates_in_force(office->view);
  const EntryImportPlan plan =
      plan_entry_import(read_import_file(text, request.options), request.options, office->clients, rates, waiting);
  PlanWords words{"Entries", "entry", "entries", " (a dry run: nothing is written or printed):\n"};
  // Asked only for a dry run, since tell_plan uses the answer nowhere else.
  if (!request.apply) words.instead = stopped_run_said(*office, rates, plan);
  if (const auto done = tell_plan(command_line, request, office->directory, plan.notes, plan.entries.size(), words)) {
    return *done;
  }
  // The run gets the same rates the plan was made with and does not read them again, so what is
  // applied agrees with what was told.
  return apply_entry_import(command_line, request.file, *office, rates, plan);
}

}  // namespace

int run_import(const CommandLine& command_line) {
  const auto request = request_of(command_line);
  // Words that cannot be understood give the usage status; a file that cannot be read gives the
  // problem status. Both are settled before the office is opened and its lock taken.
  if (!request) return kExitUsage;
  const auto text = file_text(command_line, request->file);
  if (!text) return kExitProblem;
  // Any kind other than "entries" is run as a client import, so a new kind needs its own test
  // before the last return.
  if (request->kind == "entries") return import_entries(command_line, *request, *text);
  return import_clients(command_line, *request, *text);
}

}  // namespace lx::tools
