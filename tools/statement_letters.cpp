/*
 * Writes statements as PDF letters into a folder, keeps a copy of each as issued, and lists those
 * copies or gives one back. write_statement_letters gets its layout and contacts from
 * letter_setup, then makes, writes and keeps one letter per chosen client. run_issued_statements
 * works from the kept copies alone and never opens the accounts, so a reissued statement has the
 * bytes that were kept, whatever has been posted since.
 */
#include "tools/statement_letters.h"

#include <ostream>
#include <sstream>

#include "records/client_lookup.h"
#include "safekeeping/issued_statements.h"
#include "tools/commands.h"
#include "platform/office_files.h"
#include "tools/exports/export_files.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

std::string count_of(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// No numbers typed means every client. The text is compared first, then the value, so that "0010"
// can find a statement logged as "10". A value of 0 never matches by number, or two texts that
// both read as 0 would pass for one client.
bool names_client(std::string_view logged, const std::vector<std::string>& typed) {
  if (typed.empty()) return true;
  for (const std::string& number : typed) {
    if (logged == number) return true;
    const double value = data::whole_file_value(number);
    if (value != 0 && data::whole_file_value(logged) == value) return true;
  }
  return false;
}

}  // namespace

std::optional<LetterSetup> letter_setup(const CommandLine& command_line, std::string_view command,
                                        const ReceivablesRequest& request, const std::filesystem::path& data_directory,
                                        int& status) {
  // Set first so that each nullopt leaves a failure status; only the bucket problem changes it to
  // the usage status. It stays a failure on success too, so a caller may read it only when no
  // setup came back.
  status = kExitProblem;
  const std::string buckets = request.value("--buckets").value_or("30,60,90,120");
  const std::optional<std::vector<int>> edges = aging_edges_of(buckets);
  if (!edges) {
    status = usage_problem(command_line, command,
                  "--buckets '" + buckets + "' is not rising whole days after which each bucket ends (30,60,90), at most " +
                      std::to_string(kMostAgingEdges));
    return std::nullopt;
  }
  const std::filesystem::path folder = location_context(command_line).program_directory;
  LetterSetupReading reading = read_letter_setup(folder, data_directory, command_line.environment, *edges);
  // Told apart from the test for a setup: a template just written does not by itself stop the run.
  if (reading.template_written) {
    command_line.err << "lxtools: " << command << ": " << visible_text((folder / data::kOfficeHeadingName).string())
                     << " was written as a template: put the office's name, address, telephone, e-mail and how to "
                        "pay in it.\n";
  }
  if (!reading.setup) {
    for (const std::string& problem : reading.problems) command_line.err << "lxtools: " << command << ": " << visible_text(problem) << "\n";
    command_line.err << "lxtools: " << command << ": nothing was made.\n";
    return std::nullopt;
  }
  return std::move(*reading.setup);
}

// The caller must have made sure that --pdf was given, as its value is dereferenced unchecked. The
// setup comes before the folder, so a bad --buckets leaves no empty folder behind. Nothing is
// caught here: if a write throws, the letters of the clients before it are already written and
// kept.
int write_statement_letters(const CommandLine& command_line, const ReceivablesRequest& request, const OpenBooks& open,
                            const StatementChoice& choice) {
  constexpr std::string_view kCommand = "statements";
  int status = kExitSuccess;
  const std::optional<LetterSetup> setup = letter_setup(command_line, kCommand, request, open.directory, status);
  if (!setup) return status;
  const std::filesystem::path folder = *request.value("--pdf");
  files::ensure_folders(folder);
  const data::CalendarDate as_of = choice.dates.as_of;
  for (const data::ClientAccount* account : choice.accounts) {
    const std::string bytes = setup->pdf(*account, choice.dates);
    const std::filesystem::path path = folder / documents::statement_file_name(account->file_number, as_of);
    // The file goes first and the kept copy second, so a write that throws records no statement as
    // issued. Both get the same bytes, which is what lets a reissue match the letter.
    files::replace_file(path, bytes);
    data::keep_issued(open.directory, local_time_now(), account->file_number, as_of, bytes, "folder " + path.string());
    const data::ClientContact& contact = setup->contact_of(*account);
    command_line.out << visible_text(path.string()) << "  " << visible_text(account->name)
                     << (contact.address.empty() ? "  (no address on file: the window shows the name only)" : "") << "\n";
  }
  // An empty choice is told on the error stream but is no failure: there was nothing to send.
  if (choice.accounts.empty()) {
    command_line.err << "lxtools: statements: no client owes, is owed or had a posting from "
                     << data::iso_date(choice.dates.from) << " to " << data::iso_date(choice.dates.closing()) << ".\n";
    return kExitSuccess;
  }
  command_line.out << count_of(choice.accounts.size(), "statement", "statements") << " as of " << data::iso_date(as_of)
                   << ", each kept as issued in "
                   << visible_text(data::issued_folder(open.directory).string()) << " (lxtools statements --issued)\n";
  return kExitSuccess;
}

// With --reissue it gives one kept statement back, to a folder or to the output; without it, it
// lists them, narrowed to the file numbers typed.
int run_issued_statements(const CommandLine& command_line, const ReceivablesRequest& request) {
  constexpr std::string_view kCommand = "statements";
  const auto directory = office_data_directory(command_line, kCommand);
  if (!directory) return kExitProblem;
  if (const std::optional<std::string> name = request.value("--reissue")) {
    const std::optional<std::string> bytes = data::issued_bytes(*directory, *name);
    if (!bytes) {
      command_line.err << "lxtools: statements: no statement issued is kept as '" << visible_text(*name)
                       << "'; lxtools statements --issued lists them.\n";
      return kExitProblem;
    }
    const std::optional<std::string> folder = request.value("--pdf");
    if (!folder) {
      // Raw PDF bytes would garble a terminal. Into a file or a pipe they go alone, with no
      // message on the output, since any added text would become part of the document.
      if (command_line.out_is_terminal) {
        return usage_problem(command_line, kCommand, "--reissue writes a PDF: give --pdf DIR, or send it to a file or a pipe");
      }
      command_line.out << *bytes;
      return kExitSuccess;
    }
    files::ensure_folders(*folder);
    // The kept name is the fallback. When the log has the statement and its as-of date parses, the
    // file is named as write_statement_letters names it, from the file number and the date.
    std::string file_name = *name;
    for (const data::IssuedStatement& issued : data::issued_statements(*directory)) {
      if (issued.name != *name) continue;
      if (const auto as_of = data::parse_iso_date(issued.as_of)) file_name = documents::statement_file_name(issued.file_number, *as_of);
      // A statement the printer was given is kept as its text.
      if (name->ends_with(".txt")) file_name.replace(file_name.size() - 4, 4, ".txt");
    }
    const std::filesystem::path path = std::filesystem::path(*folder) / file_name;
    files::replace_file(path, *bytes);
    command_line.out << visible_text(path.string()) << "  as issued (" << visible_text(*name) << ")\n";
    return kExitSuccess;
  }
  const std::vector<data::IssuedStatement> issued = data::issued_statements(*directory);
  command_line.out << "Statements issued, kept in " << visible_text(data::issued_folder(*directory).string())
                   << " (oldest first):\n";
  // Counted after the filter, so the total agrees with the lines printed and not with the whole
  // log.
  std::size_t shown = 0;
  for (const data::IssuedStatement& statement : issued) {
    if (!names_client(statement.file_number, request.file_numbers)) continue;
    ++shown;
    command_line.out << "  " << visible_text(statement.name) << "  " << statement.when << "  " << visible_text(statement.file_number)
                     << "  as of " << statement.as_of << "  " << visible_text(statement.how)
                     << (statement.message_id.empty() ? "" : "  " + visible_text(statement.message_id)) << "\n";
  }
  command_line.out << count_of(shown, "statement", "statements")
                   << ". Give one back as issued with: lxtools statements --reissue NAME [--pdf DIR]\n";
  return kExitSuccess;
}

}  // namespace lx::tools
