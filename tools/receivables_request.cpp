/*
 * Turns a command's arguments into a ReceivablesRequest, opens the office's accounts for reading,
 * and works out which clients and which period a run of statements covers. parse_request prints
 * nothing: it stops at the first problem and leaves its text in the request. open_books takes the
 * office lock before it reads the accounts and hands both back together. choose_statements joins
 * the request to those books, and its result holds pointers into their accounts, so the books must
 * outlive the choice and must not be changed meanwhile.
 */
#include "tools/receivables_request.h"

#include <algorithm>
#include <ostream>

#include "books/office_heading.h"
#include "tools/commands.h"
#include "tools/office/office_refusal.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

bool listed(const std::vector<std::string_view>& names, std::string_view name) {
  for (const std::string_view listed_name : names) {
    if (listed_name == name) return true;
  }
  return false;
}

bool is_date_option(std::string_view option) { return option == "--as-of" || option == "--from" || option == "--to"; }

// Dates are parsed here and kept in their own fields, so value("--from") finds nothing even when
// the option was given. Other values are kept as typed for the command to interpret. When a date
// option is repeated the later date replaces the earlier one.
void take_value(ReceivablesRequest& request, std::string_view option, const std::string& value) {
  if (!is_date_option(option)) {
    request.values.emplace_back(option, value);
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

}  // namespace

bool ReceivablesRequest::flag(std::string_view name) const {
  for (const std::string& given : flags) {
    if (given == name) return true;
  }
  return false;
}

// Gives the first value when an option was repeated. Nullopt means the option was not given, while
// "--pdf=" gives an empty string.
std::optional<std::string> ReceivablesRequest::value(std::string_view name) const {
  for (const auto& [option, given] : values) {
    if (option == name) return given;
  }
  return std::nullopt;
}

ReceivablesRequest parse_request(const CommandLine& command_line, const CommandOptions& options) {
  ReceivablesRequest request;
  const std::vector<std::string>& arguments = command_line.arguments;
  for (std::size_t i = options.first_argument; i < arguments.size() && request.problem.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("-")) {
      if (!options.file_numbers) {
        request.problem = "'" + argument + "' is not an option of " + std::string(options.command);
      } else {
        request.file_numbers.push_back(argument);
      }
      continue;
    }
    // Without a '=' the find gives npos and substr takes the whole argument, so
    // "--as-of=2026-12-31" and "--as-of" both yield the option "--as-of".
    const std::size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    // A flag takes no value: "--by-balance=1" fails this test and, unless the command also lists
    // it as valued, ends as an unknown option.
    if (listed(options.flags, option) && equals == std::string::npos) {
      request.flags.push_back(option);
    } else if (listed(options.valued, option)) {
      if (equals != std::string::npos) {
        take_value(request, option, argument.substr(equals + 1));
      } else if (i + 1 < arguments.size()) {
        // The increment steps over the value so that the loop does not read it again as an
        // argument of its own. The value is taken even when it begins with a dash.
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

// The problem often quotes what was typed, hence visible_text. The status is returned so that a
// caller can end with this call.
int usage_problem(const CommandLine& command_line, std::string_view command, std::string_view problem) {
  command_line.err << "lxtools: " << command << ": " << visible_text(problem) << "\nTry 'lxtools --help'.\n";
  return kExitUsage;
}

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
  // The lock moves into the result and so lives as long as the caller keeps the OpenBooks, not
  // just until this function returns.
  return OpenBooks{std::move(*lock), std::move(books), *directory};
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

// status is written only for a usage problem, just before nullopt is returned; on success it keeps
// whatever the caller put in it.
std::optional<StatementChoice> choose_statements(const CommandLine& command_line, std::string_view command,
                                                 const ReceivablesRequest& request, const ReceivablesBooks& books,
                                                 int& status) {
  StatementChoice choice;
  data::StatementDates& dates = choice.dates;
  dates.as_of = request.as_of.value_or(today());
  if (!request.from && !request.to) {
    const data::DefaultPeriod period = data::default_period(books.billing_month, dates.as_of);
    dates = period.dates;
    // ahead is relied on to mean that billing_month has a value, since the message dereferences
    // it.
    if (period.ahead) {
      command_line.err << "lxtools: " << command << ": the billing month in force begins on "
                       << data::iso_date(*books.billing_month) << ", after the as-of date; the statements are for "
                       << data::iso_date(dates.from) << " to " << data::iso_date(dates.closing()) << ".\n";
    }
  } else {
    // One bound is enough. With only --to 2026-03-15 the period starts on 2026-03-01; with only
    // --from, it ends on the as-of date.
    dates.to = request.to.value_or(dates.as_of);
    dates.from = request.from.value_or(data::CalendarDate{dates.to.year, dates.to.month, 1});
  }
  // A period of a single day passes. The wording treats closing() as the earlier of the end and
  // the as-of date: from 2026-05-01 to 2026-05-31 as of 2026-04-30, the as-of date is the one
  // named.
  if (dates.closing() < dates.from) {
    status = usage_problem(command_line, command,
                           "the period starts on " + data::iso_date(dates.from) + ", after " +
                               (dates.to < dates.as_of ? "its end " : "the as-of date ") + data::iso_date(dates.closing()));
    return std::nullopt;
  }
  for (const std::string& typed : request.file_numbers) {
    const data::ClientAccount* account = named_account(books.accounts, typed);
    if (account == nullptr) {
      status = usage_problem(command_line, command, "no client has the file number '" + typed + "'");
      return std::nullopt;
    }
    // "10", "0010" and "10.0" name one client: it gets one statement.
    if (std::find(choice.accounts.begin(), choice.accounts.end(), account) == choice.accounts.end()) {
      choice.accounts.push_back(account);
    }
  }
  // Empty here means that no file number was typed, since an unknown one has already returned.
  // Both branches keep accounts and statements in step: the statement at an index belongs to the
  // account at that index.
  if (choice.accounts.empty()) {
    // Without file numbers: every client that owes, is owed, or had something in the period.
    for (const data::ClientAccount& account : books.accounts) {
      data::Statement statement = data::make_statement(account, dates);
      if (statement.balance_due == 0 && statement.lines.empty()) continue;
      choice.accounts.push_back(&account);
      choice.statements.push_back(std::move(statement));
    }
  } else {
    // A client asked for by number gets a statement even with a zero balance and no lines.
    for (const data::ClientAccount* account : choice.accounts) choice.statements.push_back(data::make_statement(*account, dates));
  }
  return choice;
}

}  // namespace lx::tools
