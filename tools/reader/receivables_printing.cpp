// The statements and the aged list on the suite's printer, from the file
// choice: as of today, the statements for the billing month in force. Each
// is the report runner's run of its report (sort, preview, print, form
// feed), under the office's lock as the summaries take it; what stopped it,
// or what it printed, is told on the file choice.

#include <optional>
#include <string>
#include <vector>

#include "books/office_heading.h"
#include "records/calendar_date.h"
#include "screens/setup_notice.h"
#include "sections/section_startup.h"
#include "platform/host.h"
#include "reports/report_steps.h"
#include "safekeeping/section_files.h"
#include "tools/office/receivables_books.h"
#include "tools/office/office_refusal.h"
#include "reports/receivables_reports.h"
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
  data::StatementDates dates;
  dates.as_of = held->printout.as_of;
  dates.from = held->books.billing_month.value_or(data::CalendarDate{dates.as_of.year, dates.as_of.month, 1});
  dates.to = {dates.from.year, dates.from.month, data::days_in_month(dates.from.month, dates.from.year)};
  if (dates.closing() < dates.from) {
    run.notice += "The billing month begins after today; nothing was printed.";
    return Step::ChooseFile;
  }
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

}  // namespace lx::tools
