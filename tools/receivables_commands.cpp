// lxtools statements and lxtools aging: the statements of account and the
// aged list on standard output (statements one after another, each after a
// form feed but the first), taken under the office's shared lock as the
// summaries take it, so that no posting changes the files while they are read.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "books/office_heading.h"
#include "platform/office_files.h"
#include "records/client_lookup.h"
#include "tools/commands.h"
#include "tools/exports/export_files.h"
#include "books/aged_receivables.h"
#include "reports/aged_list_layout.h"
#include "reports/printed_amounts.h"
#include "reports/statement_layout.h"
#include "tools/office/receivables_books.h"
#include "tools/office/office_refusal.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// What the command line asked for; `problem` set when it cannot be done as asked.
struct ReceivablesRequest {
  std::optional<data::CalendarDate> as_of, from, to;
  bool by_balance = false;
  std::optional<std::string> csv_file;
  std::vector<std::string> file_numbers;
  std::string problem;
};

// The options a command takes: those that take a value, those that do not,
// and whether file numbers may follow.
struct CommandOptions {
  std::string_view command;
  std::vector<std::string_view> valued;
  std::vector<std::string_view> flags;
  bool file_numbers = false;
};

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  for (const std::string_view listed_name : names) {
    if (listed_name == name) return true;
  }
  return false;
}

void take_value(ReceivablesRequest& request, std::string_view option, const std::string& value) {
  if (option == "--csv") {
    request.csv_file = value;
    return;
  }
  const std::optional<data::CalendarDate> date = data::parse_iso_date(value);
  if (!date) {
    request.problem = "'" + value + "' after " + std::string(option) + " is not a date (YYYY-MM-DD, for example 2026-12-31)";
    return;
  }
  if (option == "--as-of") request.as_of = date;
  if (option == "--from") request.from = date;
  if (option == "--to") request.to = date;
}

ReceivablesRequest parse_request(const CommandLine& command_line, const CommandOptions& options) {
  ReceivablesRequest request;
  const std::vector<std::string>& arguments = command_line.arguments;
  for (std::size_t i = 1; i < arguments.size() && request.problem.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("-")) {
      if (!options.file_numbers) {
        request.problem = "'" + argument + "' is not an option of " + std::string(options.command);
      } else {
        request.file_numbers.push_back(argument);
      }
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    if (listed(options.flags, option) && equals == std::string::npos) {
      request.by_balance = true;
    } else if (listed(options.valued, option)) {
      if (equals != std::string::npos) {
        take_value(request, option, argument.substr(equals + 1));
      } else if (i + 1 < arguments.size()) {
        take_value(request, option, arguments[++i]);
      } else {
        request.problem = option + " needs a value";
      }
    } else {
      request.problem = "unknown option '" + argument + "' of " + std::string(options.command);
    }
  }
  return request;
}

int usage_problem(const CommandLine& command_line, std::string_view command, std::string_view problem) {
  command_line.err << "lxtools: " << command << ": " << visible_text(problem) << "\nTry 'lxtools --help'.\n";
  return kExitUsage;
}


data::CalendarDate last_of_month(data::CalendarDate date) {
  date.day = data::days_in_month(date.month, date.year);
  return date;
}

// The office's accounts under the shared lock, or nullopt with what stopped it said.
struct OpenBooks {
  data::OfficeLock lock;
  ReceivablesBooks books;
};
std::optional<OpenBooks> open_books(const CommandLine& command_line, std::string_view command) {
  const auto directory = office_data_directory(command_line, command);
  if (!directory) return std::nullopt;
  std::optional<data::OfficeLock> lock = take_office_lock(command_line, *directory, data::OfficeUse::ReadsOnly, command,
                                                          local_time_now(), "Nothing was made");
  if (!lock) return std::nullopt;
  const OfficeView office = open_office(location_context(command_line));
  if (tell_office_refusal(office, command_line.err, command)) return std::nullopt;
  ReceivablesBooks books = read_receivables(office, today());
  if (!books.problems.empty()) {
    for (const std::string& problem : books.problems) command_line.err << "lxtools: " << command << ": " << visible_text(problem) << "\n";
    command_line.err << "lxtools: " << command
                     << ": nothing was made, since a balance it gave could be wrong; lxtools check names the same.\n";
    return std::nullopt;
  }
  return OpenBooks{std::move(*lock), std::move(books)};
}

std::vector<std::string> heading_lines(const CommandLine& command_line, std::string_view command) {
  const std::filesystem::path folder = location_context(command_line).program_directory;
  data::OfficeHeading heading = data::office_heading(folder);
  if (heading.template_written) {
    command_line.err << "lxtools: " << command << ": " << visible_text((folder / data::kOfficeHeadingName).string())
                     << " was written as a template: put the office's name, address, telephone and e-mail in it.\n";
  }
  return heading.lines;
}

// The account a file number names: the same text, else the same number (as the daily input finds a client).
const data::ClientAccount* named_account(const std::vector<data::ClientAccount>& accounts, std::string_view typed) {
  for (const data::ClientAccount& account : accounts) {
    if (account.file_number == typed) return &account;
  }
  const double value = data::whole_file_value(typed);
  if (value == 0) return nullptr;
  for (const data::ClientAccount& account : accounts) {
    if (data::whole_file_value(account.file_number) == value) return &account;
  }
  return nullptr;
}

void print_lines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out << visible_text(line) << "\n";
}

}  // namespace

int run_statements(const CommandLine& command_line) {
  constexpr std::string_view kCommand = "statements";
  ReceivablesRequest request =
      parse_request(command_line, {kCommand, {"--as-of", "--from", "--to"}, {}, true});
  if (!request.problem.empty()) return usage_problem(command_line, kCommand, request.problem);
  std::optional<OpenBooks> open = open_books(command_line, kCommand);
  if (!open) return kExitProblem;
  const std::vector<data::ClientAccount>& accounts = open->books.accounts;

  data::StatementDates dates;
  dates.as_of = request.as_of.value_or(today());
  if (!request.from && !request.to) {
    dates.from = open->books.billing_month.value_or(data::CalendarDate{dates.as_of.year, dates.as_of.month, 1});
    dates.to = last_of_month(dates.from);
  } else {
    dates.to = request.to.value_or(dates.as_of);
    dates.from = request.from.value_or(data::CalendarDate{dates.to.year, dates.to.month, 1});
  }
  if (dates.closing() < dates.from) {
    return usage_problem(command_line, kCommand,
                         "the period starts on " + data::iso_date(dates.from) + ", after " +
                             (dates.to < dates.as_of ? "its end " : "the as-of date ") + data::iso_date(dates.closing()));
  }

  std::vector<const data::ClientAccount*> chosen;
  for (const std::string& typed : request.file_numbers) {
    const data::ClientAccount* account = named_account(accounts, typed);
    if (account == nullptr) return usage_problem(command_line, kCommand, "no client has the file number '" + typed + "'");
    chosen.push_back(account);
  }
  std::vector<data::Statement> statements;
  if (chosen.empty()) {
    // Without file numbers: every client that owes, is owed, or had something in the period.
    for (const data::ClientAccount& account : accounts) {
      data::Statement statement = data::make_statement(account, dates);
      if (statement.balance_due == 0 && statement.lines.empty()) continue;
      chosen.push_back(&account);
      statements.push_back(std::move(statement));
    }
  } else {
    for (const data::ClientAccount* account : chosen) statements.push_back(data::make_statement(*account, dates));
  }

  const std::vector<std::string> heading = heading_lines(command_line, kCommand);
  for (std::size_t i = 0; i < statements.size(); ++i) {
    if (i > 0) command_line.out << "\f";
    print_lines(command_line.out, statement_text(heading, *chosen[i], statements[i]));
  }
  if (statements.empty()) {
    command_line.err << "lxtools: statements: no client owes, is owed or had a posting from " << data::iso_date(dates.from)
                     << " to " << data::iso_date(dates.closing()) << ".\n";
  }
  return kExitSuccess;
}

int run_aging(const CommandLine& command_line) {
  constexpr std::string_view kCommand = "aging";
  const ReceivablesRequest request = parse_request(command_line, {kCommand, {"--as-of", "--csv"}, {"--by-balance"}, false});
  if (!request.problem.empty()) return usage_problem(command_line, kCommand, request.problem);
  std::optional<OpenBooks> open = open_books(command_line, kCommand);
  if (!open) return kExitProblem;
  const data::CalendarDate as_of = request.as_of.value_or(today());
  const std::vector<data::AgedClient> clients = data::aged_clients(
      open->books.accounts, as_of, request.by_balance ? data::AgedOrder::ByBalance : data::AgedOrder::ByFileNumber);
  if (request.csv_file) {
    refuse_office_file(open_office(location_context(command_line)), *request.csv_file);
    files::replace_file(*request.csv_file, aged_list_csv(clients));
    command_line.out << visible_text(*request.csv_file) << "  " << clients.size()
                     << (clients.size() == 1 ? " client" : " clients") << " with a balance due\n";
    return kExitSuccess;
  }
  print_lines(command_line.out, aged_list_text(heading_lines(command_line, kCommand), clients, as_of));
  return kExitSuccess;
}

}  // namespace lx::tools
