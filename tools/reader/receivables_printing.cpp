// The statements and the aged list on the suite's printer, from the file
// choice: as of today, the statements for the billing month in force. Each
// is the report runner's run of its report (sort, preview, print, form
// feed), under the office's lock as the summaries take it; what stopped it,
// or what it printed, is told on the file choice.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "books/office_heading.h"
#include "platform/cp437.h"
#include "platform/office_files.h"
#include "records/field_codec.h"
#include "tools/office/letter_setup.h"
#include "records/calendar_date.h"
#include "screens/setup_notice.h"
#include "sections/section_startup.h"
#include "platform/host.h"
#include "reports/report_steps.h"
#include "safekeeping/issued_statements.h"
#include "safekeeping/section_files.h"
#include "tools/office/receivables_books.h"
#include "tools/office/office_refusal.h"
#include "reports/receivables_reports.h"
#include "reports/statement_layout.h"
#include "tools/reader/tools_screen.h"
#include "tools/reader/tools_session.h"

namespace lx::tools {
namespace {

// The statements' columns fit the normal pitch; the aged list needs the compressed one.
constexpr int kStatementWidth = kStatementColumns;
constexpr int kAgedListWidth = 140;

// The office's accounts under the shared lock, or nullopt with the reason in the notice.
struct HeldBooks {
  data::OfficeLock lock;
  ReceivablesBooks books;
  ReceivablesPrintout printout;
};

std::optional<HeldBooks> hold_books(ToolsSession& run) {
  Host& host = run.host;
  open_office_files(run);
  if (!run.office->resolved.ready()) {
    run.notice = run.office->resolved.problem.empty() ? "The data directory is not known." : run.office->resolved.problem;
    return std::nullopt;
  }
  data::OfficeLockAttempt attempt = data::OfficeLock::take(
      run.office->resolved.directory, data::holder_for_this_run(host, data::OfficeUse::ReadsOnly));
  if (!attempt.granted()) {
    run.notice = files_in_use_problem(attempt.holder);
    return std::nullopt;
  }
  open_office_files(run);  // the files as they are under the lock
  // Counts that do not match the files are refused as the commands refuse them.
  if (const auto refusal = office_refusal(*run.office)) {
    tell_operator_data_problem(host, refusal->title, refusal->problem, "Nothing was printed.", kGoOnKeyHint);
    return std::nullopt;
  }
  const ClockReading today = host.clock();
  ReceivablesBooks books = read_receivables(*run.office, {today.year, today.month, today.day});
  if (!books.problems.empty()) {
    run.notice = books.problems.front() + " (lxtools check names every one); nothing was printed.";
    return std::nullopt;
  }
  const ClockReading now = host.clock();
  data::OfficeHeading heading = data::office_heading(host.program_directory());
  if (heading.template_written) {
    run.notice = std::string(data::kOfficeHeadingName) + " was written as a template. ";
  }
  return HeldBooks{std::move(*attempt.lock), std::move(books), {std::move(heading.lines), {now.year, now.month, now.day}}};
}

ReportContext printout_context(const HeldBooks& held) {
  return {held.printout.as_of, held.printout.as_of, &held.books.history, {}};
}

// The rows were filled here from the books held; the runner goes on from them in the order read.
template <class Row>
void fill_sorted(ReportRun<Row>& report_run) {
  report_run.sorted.clear();
  for (const Row& row : report_run.rows) report_run.sorted.push_back(&row);
}

}  // namespace

Step print_statements(ToolsSession& run) {
  std::optional<HeldBooks> held = hold_books(run);
  if (!held) return Step::ChooseFile;
  const data::DefaultPeriod period = data::default_period(held->books.billing_month, held->printout.as_of);
  const data::StatementDates& dates = period.dates;
  if (period.ahead) run.notice += "The billing month begins after today: the statements are for this month. ";
  ReportRun<StatementRow> report_run(run.host, kToolsFrame, std::span(&kStatementsReport, 1),
                                     printout_context(*held));
  for (const data::ClientAccount& account : held->books.accounts) {
    data::Statement statement = data::make_statement(account, dates);
    if (statement.balance_due == 0 && statement.lines.empty()) continue;
    report_run.rows.push_back({&held->printout, &account, std::move(statement)});
  }
  if (report_run.rows.empty()) {
    run.notice += "No client owes, is owed or had a posting this billing month.";
    return Step::ChooseFile;
  }
  run.host.printer().set_width(kStatementWidth);
  fill_sorted(report_run);
  print_whole_report(report_run);
  run.notice += std::to_string(report_run.rows.size()) + " statements printed, as of " + data::iso_date(dates.as_of) +
                ", one a page.";
  // Each statement the printer was given is kept as issued, in the text it printed.
  try {
    for (const StatementRow& row : report_run.rows) {
      std::string text;
      for (const std::string& line : statement_text(held->printout.heading, *row.account, row.statement)) text += line + "\n";
      data::keep_issued(run.office->resolved.directory, run.host.clock(), row.account->file_number, dates.as_of, text,
                        "printer", {}, ".txt");
    }
  } catch (const std::exception& error) {
    run.notice += std::string(" Not kept as issued: ") + error.what();
  }
  return Step::ChooseFile;
}

Step print_aged_list(ToolsSession& run) {
  std::optional<HeldBooks> held = hold_books(run);
  if (!held) return Step::ChooseFile;
  ReportRun<AgedRow> report_run(run.host, kToolsFrame, kAgedListReports, printout_context(*held));
  report_run.choose(run.aged_by_balance ? 2 : 1);
  // The list is aged afresh here; the report's own sort puts it in order.
  for (data::AgedClient& client : data::aged_clients(held->books.accounts, held->printout.as_of, data::AgedOrder::ByFileNumber)) {
    report_run.rows.push_back({&held->printout, client});
  }
  if (report_run.rows.empty()) {
    run.notice += "No client has a balance due; nothing was printed.";
    return Step::ChooseFile;
  }
  run.host.printer().set_width(kAgedListWidth);
  fill_sorted(report_run);
  print_whole_report(report_run);
  run.notice += "The aged list of " + std::to_string(report_run.rows.size()) + " clients printed, as of " +
                data::iso_date(held->printout.as_of) + ".";
  return Step::ChooseFile;
}

namespace {

const WindowSpec kLettersWindow{6, 6, 13, 74, 1, 15, 4, 0, 1};

// The file numbers typed, blanks or commas between them.
std::vector<std::string> typed_file_numbers(const std::string& typed) {
  std::vector<std::string> numbers;
  std::string number;
  for (const char c : typed + " ") {
    if (c == ' ' || c == ',') {
      if (!number.empty()) numbers.push_back(number);
      number.clear();
    } else {
      number += c;
    }
  }
  return numbers;
}

// Runs `work` in a child process and says why it failed, if it did. The
// letters are typeset there: the font library's caches the typesetting fills
// are then never this program's, whose PDF printer lets go of them once it
// has found its own font (which the typesetter's fonts would not survive).
std::optional<std::string> in_a_child(const std::function<void()>& work) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::string("Cannot start the letters: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return std::string("Cannot start the letters: ") + std::strerror(errno);
  }
  if (child == 0) {
    ::close(ends[0]);
    std::string said;
    try {
      work();
    } catch (const std::exception& error) {
      said = error.what();
    }
    std::size_t written = 0;
    while (written < said.size()) {
      const ssize_t put = ::write(ends[1], said.data() + written, said.size() - written);
      if (put <= 0) break;
      written += static_cast<std::size_t>(put);
    }
    ::_exit(said.empty() ? 0 : 1);
  }
  ::close(ends[1]);
  std::string said;
  char buffer[1024];
  for (;;) {
    const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (!said.empty()) return said;
  return std::string("The letters were stopped part-way; lxtools statements --issued lists those made.");
}

}  // namespace

Step write_letters(ToolsSession& run) {
  Host& host = run.host;
  draw_tools_frame(host);
  draw_window(host, kLettersWindow, " Statements as Letters to Pay From (PDF) ");
  const int left = kLettersWindow.left + 2;
  say(host, kLettersWindow.top, left, kHeading, "As of which date?  (as 2026-12-31; Enter: today)");
  const std::string typed_date = std::string(data::trimmed(enter_text(host, kLettersWindow.top + 1, left, kLiveText)));
  const ClockReading now = host.clock();
  data::CalendarDate as_of{now.year, now.month, now.day};
  if (!typed_date.empty()) {
    const std::optional<data::CalendarDate> date = data::parse_iso_date(typed_date);
    if (!date) {
      run.notice = "\"" + cp437_to_utf8(typed_date) + "\" is not a date (as 2026-12-31); nothing was written.";
      return Step::ChooseFile;
    }
    as_of = *date;
  }
  say(host, kLettersWindow.top + 3, left, kHeading, "For which clients?  File numbers, blanks between them;");
  say(host, kLettersWindow.top + 4, left, kHeading, "Enter: every client that owes, is owed or had a posting.");
  const std::vector<std::string> typed = typed_file_numbers(enter_text(host, kLettersWindow.top + 5, left, kLiveText));

  std::optional<HeldBooks> held = hold_books(run);
  if (!held) return Step::ChooseFile;
  const data::DefaultPeriod period = data::default_period(held->books.billing_month, as_of);
  std::vector<const data::ClientAccount*> chosen;
  for (const std::string& number : typed) {
    const data::ClientAccount* account = named_account(held->books.accounts, cp437_to_utf8(number));
    if (account == nullptr) {
      run.notice = "No client has the file number " + cp437_to_utf8(number) + "; nothing was written.";
      return Step::ChooseFile;
    }
    if (std::find(chosen.begin(), chosen.end(), account) == chosen.end()) chosen.push_back(account);
  }
  if (typed.empty()) {
    for (const data::ClientAccount& account : held->books.accounts) {
      const data::Statement statement = data::make_statement(account, period.dates);
      if (statement.balance_due != 0 || !statement.lines.empty()) chosen.push_back(&account);
    }
  }
  const std::filesystem::path& directory = run.office->resolved.directory;
  LetterSetupReading reading =
      read_letter_setup(host.program_directory(), directory, [&host](std::string_view name) { return host.setting(name); },
                        {std::begin(documents::kDefaultAgingEdges), std::end(documents::kDefaultAgingEdges)});
  if (!reading.setup) {
    run.notice = reading.problems.front() + "; nothing was written.";
    return Step::ChooseFile;
  }
  const std::filesystem::path folder = host.program_directory() / "print" / ("statements-" + data::iso_date(as_of));
  const LetterSetup& setup = *reading.setup;
  const std::optional<std::string> failed = in_a_child([&] {
    files::ensure_folders(folder);
    for (const data::ClientAccount* account : chosen) {
      const std::string bytes = setup.pdf(*account, period.dates);
      const std::filesystem::path path = folder / documents::statement_file_name(account->file_number, as_of);
      files::replace_file(path, bytes);
      data::keep_issued(directory, host.clock(), account->file_number, as_of, bytes, "folder " + path.string());
    }
  });
  if (failed) {
    run.notice = *failed;
    return Step::ChooseFile;
  }
  run.notice = (period.ahead ? "The billing month begins after the date: this month's. " : "") +
               std::to_string(chosen.size()) + (chosen.size() == 1 ? " letter" : " letters") + " as of " +
               data::iso_date(as_of) + " kept and put in " + (std::filesystem::path("print") / folder.filename()).string();
  return Step::ChooseFile;
}

}  // namespace lx::tools
