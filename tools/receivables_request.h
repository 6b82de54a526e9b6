#pragma once
// What the statements, the aged list and the mailing of statements share: the
// command line's options, the office's accounts read under the shared lock,
// and the clients and period a run of statements is for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/account_statement.h"
#include "safekeeping/office_lock.h"
#include "tools/command_line.h"
#include "tools/office/receivables_books.h"

namespace lx::tools {

// What the command line asked for; `problem` set when it cannot be done as asked.
struct ReceivablesRequest {
  std::optional<data::CalendarDate> as_of, from, to;
  std::vector<std::string> flags;                 // the flags given ("--by-balance")
  std::vector<std::pair<std::string, std::string>> values;  // the other valued options given, with their values
  std::vector<std::string> file_numbers;
  std::string problem;

  bool flag(std::string_view name) const;
  std::optional<std::string> value(std::string_view name) const;
};

// The options a command takes: those that take a value (a date for --as-of,
// --from and --to), those that do not, and whether file numbers may follow.
struct CommandOptions {
  std::string_view command;
  std::vector<std::string_view> valued;
  std::vector<std::string_view> flags;
  bool file_numbers = false;
  std::size_t first_argument = 1;  // the words before it name the command
};

ReceivablesRequest parse_request(const CommandLine& command_line, const CommandOptions& options);

// Says the problem with the command line; gives the usage exit status.
int usage_problem(const CommandLine& command_line, std::string_view command, std::string_view problem);

// The office's accounts under the shared lock, or nullopt with what stopped it said.
struct OpenBooks {
  data::OfficeLock lock;
  ReceivablesBooks books;
  std::filesystem::path directory;
};
std::optional<OpenBooks> open_books(const CommandLine& command_line, std::string_view command);

// The office's heading, told on standard error when it was just written as a template.
std::vector<std::string> heading_lines(const CommandLine& command_line, std::string_view command);

// The clients and the period of a run of statements: as asked, else every
// client that owes, is owed or had something in the period.
struct StatementChoice {
  data::StatementDates dates;
  std::vector<const data::ClientAccount*> accounts;
  std::vector<data::Statement> statements;  // one each
};
// Nullopt with the usage problem said (a period that starts after it closes, an unknown file number).
std::optional<StatementChoice> choose_statements(const CommandLine& command_line, std::string_view command,
                                                 const ReceivablesRequest& request, const ReceivablesBooks& books,
                                                 int& status);

}  // namespace lx::tools
