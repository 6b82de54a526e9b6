// lxtools statements and lxtools aging: the statements of account and the
// aged list on standard output (statements one after another, each after a
// form feed but the first), taken under the office's shared lock as the
// summaries take it, so that no posting changes the files while they are read.
// With --pdf, --issued or --reissue the statements are letters to pay from
// (statement_letters.h).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office_files.h"
#include "tools/commands.h"
#include "tools/exports/export_files.h"
#include "books/aged_receivables.h"
#include "reports/aged_list_layout.h"
#include "reports/statement_layout.h"
#include "tools/receivables_request.h"
#include "tools/statement_letters.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// Each line passes through visible_text, but the form feed between statements must not, so
// run_statements writes it to the stream itself.
void print_lines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << visible_text(line) << "\n";
}

}  // namespace

// The whole command line is judged before the books are opened, so a usage mistake is answered
// without reading any file.
int run_statements(const CommandLine& command_line) {
  constexpr std::string_view kCommand = "statements";
  const ReceivablesRequest request = parse_request(
      command_line, {kCommand, {"--as-of", "--from", "--to", "--pdf", "--buckets", "--reissue"}, {"--issued"}, true});
  if (!request.problem.empty()) return usage_problem(command_line, kCommand, request.problem);
  // This branch comes before the --buckets test, so the rule that --buckets needs --pdf is not
  // applied here to issued or reissued statements.
  if (request.flag("--issued") || request.value("--reissue")) return run_issued_statements(command_line, request);
  if (request.value("--buckets") && !request.value("--pdf")) {
    return usage_problem(command_line, kCommand, "--buckets is for the statements as PDFs (--pdf DIR)");
  }
  std::optional<OpenBooks> open = open_books(command_line, kCommand);
  if (!open) return kExitProblem;
  int status = kExitSuccess;
  // status matters only when no choice comes back: choose_statements sets it through the
  // reference, and it becomes the exit code.
  const std::optional<StatementChoice> choice = choose_statements(command_line, kCommand, request, open->books, status);
  if (!choice) return status;
  if (request.value("--pdf")) return write_statement_letters(command_line, request, *open, *choice);

  const std::vector<std::string> heading = heading_lines(command_line, kCommand);
  for (std::size_t i = 0; i < choice->statements.size(); ++i) {
    if (i > 0) command_line.out << "\f";
    // accounts and statements are read by the same index, so they must run in step and no account
    // pointer may be null.
    print_lines(command_line.out, statement_text(heading, *choice->accounts[i], choice->statements[i]));
  }
  // Having nothing to print is no failure. The message goes to the error stream, which leaves
  // standard output empty for whatever reads it, and the command still ends in success.
  if (choice->statements.empty()) {
    command_line.err << "lxtools: statements: no client owes, is owed or had a posting from "
                     << data::iso_date(choice->dates.from) << " to " << data::iso_date(choice->dates.closing()) << ".\n";
  }
  return kExitSuccess;
}

// Gives the list either as printed lines or, with --csv, as a file; both are made from the same
// clients in the same order.
int run_aging(const CommandLine& command_line) {
  constexpr std::string_view kCommand = "aging";
  const ReceivablesRequest request = parse_request(command_line, {kCommand, {"--as-of", "--csv"}, {"--by-balance"}, false});
  if (!request.problem.empty()) return usage_problem(command_line, kCommand, request.problem);
  std::optional<OpenBooks> open = open_books(command_line, kCommand);
  if (!open) return kExitProblem;
  // Without --as-of the balances are aged to today.
  const data::CalendarDate as_of = request.as_of.value_or(today());
  const std::vector<data::AgedClient> clients = data::aged_clients(
      open->books.accounts, as_of, request.flag("--by-balance") ? data::AgedOrder::ByBalance : data::AgedOrder::ByFileNumber);
  if (const std::optional<std::string> csv_file = request.value("--csv")) {
    // Has to run before the write: replace_file puts the list in place of whatever has that name,
    // and by then a check would come too late for an office file.
    refuse_office_file(open_office(location_context(command_line)), *csv_file);
    files::replace_file(*csv_file, aged_list_csv(clients));
    // With --csv standard output gets only this line, such as "aged.csv  1 client with a balance
    // due"; a count of 0 takes the plural.
    command_line.out << visible_text(*csv_file) << "  " << clients.size()
                     << (clients.size() == 1 ? " client" : " clients") << " with a balance due\n";
    return kExitSuccess;
  }
  print_lines(command_line.out, aged_list_text(heading_lines(command_line, kCommand), clients, as_of));
  return kExitSuccess;
}

}  // namespace lx::tools
