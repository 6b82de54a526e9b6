// lxtools import clients FILE.csv [--apply] [--encoding NAME]: a dry run by
// default, telling line by line what would be added and what is refused;
// --apply writes only when nothing is refused.

#include <fstream>
#include <ostream>
#include <sstream>

#include "safekeeping/client_appending.h"
#include "safekeeping/snapshots.h"
#include "tools/client_import.h"
#include "tools/commands.h"
#include "tools/import_office.h"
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
  if (plain.size() != 2 || plain[0] != "clients") {
    command_line.err << "lxtools: import: give what and the file: import clients FILE.csv\nTry 'lxtools --help'.\n";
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

int import_clients(const CommandLine& command_line, const ImportRequest& request, const std::string& text) {
  const std::string command = "import clients";
  auto office = open_import_office(command_line, command,
                                   request.apply ? data::OfficeUse::ChangesBooks : data::OfficeUse::ReadsOnly);
  if (!office) return kExitProblem;
  const ClientImportPlan plan = plan_client_import(read_csv(text), request.encoding, office->clients);
  std::ostream& out = command_line.out;
  out << "Clients from " << visible_text(request.file) << " for " << visible_text(office->directory.string())
      << (request.apply ? ":\n" : " (a dry run: nothing is written):\n");
  tell_notes(command_line, plan.notes);
  const std::size_t adding = plan.notes.refused == 0 ? plan.added.size() : 0;
  std::size_t would_add = 0;
  for (const ImportNote& note : plan.notes.notes) would_add += note.kind == ImportNote::Kind::Adds ? 1 : 0;
  out << count_of(would_add, "client", "clients") << " to add, " << count_of(plan.notes.refused, "refusal", "refusals")
      << ", " << count_of(plan.notes.warnings, "warning", "warnings") << ".\n";
  if (plan.notes.refused != 0) {
    out << "Nothing was written: put the refused lines right and run it again.\n";
    return kExitProblem;
  }
  if (!request.apply) {
    if (adding == 0) out << "Nothing to add.\n";
    else out << "Add " << (adding == 1 ? "it" : "them") << " with: lxtools import clients " << visible_text(request.file) << " --apply\n";
    return kExitSuccess;
  }
  if (adding == 0) {
    out << "Nothing to add; nothing was written.\n";
    return kExitSuccess;
  }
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
      << (first == last ? "record " + std::to_string(first) : "records " + std::to_string(first) + " to " + std::to_string(last))
      << ". The files as they were before are snapshot " << visible_text(snapshot)
      << "; undo with: lxtools restore " << visible_text(snapshot) << "\n";
  return kExitSuccess;
}

}  // namespace

int run_import(const CommandLine& command_line) {
  const auto request = request_of(command_line);
  if (!request) return kExitUsage;
  const auto text = file_text(command_line, request->file);
  if (!text) return kExitProblem;
  return import_clients(command_line, *request, *text);
}

}  // namespace lx::tools
