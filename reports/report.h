#pragma once
// A printed report as data, and the state of a run of it. A report is its
// heading, the rows it takes in, their order, how each line is printed and,
// when it has them, its totals; the runner's steps (reports/report_steps.h)
// do everything else the same way for every report:
//
//   rows as read -> the suite's sort on the report's key -> the rows the
//   report selects -> the screen preview (when it has one) -> the heading,
//   one line per row and the totals on the printer.
//
// The whole table is sorted before the selection, as the reports always
// have: the suite's sort moves rows with equal keys, so the order they print
// in depends on every row it was given.
//
// The rows are ledger records for the reports of the client file
// (LedgerReport). A report of other rows (a client's statement, its aged
// balances) declares Report<ItsRow> with the loading that fills run.rows,
// and uses the same sort, preview, print and form-feed steps. The selection
// and the order see the run's context: today, the as-of date, the history
// and the options the report was asked with.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_place.h"
#include "screens/section_screens.h"
#include "books/history_reading.h"
#include "records/calendar_date.h"
#include "records/client_ledger.h"

namespace lx {

class Host;

template <class Row>
struct ReportRun;

// What a report's loading, selection and order may look at besides the rows.
struct ReportContext {
  data::CalendarDate today;
  data::CalendarDate as_of;  // the day the report tells the figures of (today unless asked otherwise)
  const data::HistoryReading* history = nullptr;  // the posting history, for a report that reads it
  std::span<const std::string> options;            // what the report was asked with
};

// The key a report is sorted on: a text, compared byte by byte, or a number;
// neither keeps the rows as read.
template <class Row>
struct ReportOrder {
  const std::string& (*text)(const ReportContext&, const Row&) = nullptr;
  double (*number)(const ReportContext&, const Row&) = nullptr;
};

template <class Row>
struct Report {
  std::string_view heading;
  // Its own heading lines; none: the listing heading (date, time, `heading`).
  void (*print_heading)(const ReportRun<Row>& run) = nullptr;
  // Fills run.rows (and run.sorted in the order read); none: the rows are filled before the run.
  void (*load)(ReportRun<Row>& run) = nullptr;
  // The rows it takes in; every row when none.
  bool (*selects)(const ReportContext&, const Row&) = nullptr;
  ReportOrder<Row> order;
  // One printed line.
  void (*print_line)(const ReportRun<Row>& run, const Row& row) = nullptr;
  // The totals after the lines, given the rows printed; none when it has none.
  void (*print_totals)(const ReportRun<Row>& run, std::span<const Row* const> printed) = nullptr;
  // One line of the screen preview; none when it is only printed.
  void (*show_line)(const ReportRun<Row>& run, const Row& row) = nullptr;
  // Where the preview begins; row 0 goes on where the cursor stands.
  ScreenPoint preview_from{0, 0};
  // What the printout is called (its kind, "Account summary") and the
  // columns of its widest line, as the printer is told before it prints.
  std::string_view kind = "Report";
  int columns = 80;
};

// One run of a report program: the office it reads, the rows read, their
// sorted order and the report the menu chose.
template <class Row>
struct ReportRun {
  ReportRun(Host& run_host, const ProgramFrame& program_frame, const data::LedgerFile& ledger_file, int count,
            float flag, std::span<const Report<Row>> offered)
      : host(run_host),
        frame(program_frame),
        ledger(&ledger_file),
        ledger_count(count),
        flag_amount(flag),
        reports(offered),
        report(&offered.front()) {}
  // A report of rows its own loading fills in, without the client file.
  ReportRun(Host& run_host, const ProgramFrame& program_frame, std::span<const Report<Row>> offered,
            ReportContext run_context)
      : host(run_host),
        frame(program_frame),
        ledger(nullptr),
        ledger_count(0),
        flag_amount(0),
        reports(offered),
        report(&offered.front()),
        context(run_context) {}

  Host& host;
  const ProgramFrame& frame;
  const data::LedgerFile* ledger;
  int ledger_count;
  // The office's bill flag amount: a balance above it is marked.
  float flag_amount;
  // Choices 1 to n of the menu. Until one is chosen the first is in force,
  // so a program that sorts before its menu sorts on the first one's key.
  std::span<const Report<Row>> reports;
  const Report<Row>* report;
  ReportContext context;
  // The number typed at the menu.
  int choice = 0;
  // Record n is element n - 1, as read.
  std::vector<Row> rows;
  // The rows in the report's order once sorted.
  std::vector<const Row*> sorted;

  // Puts the report of a menu choice in force; false for a number the menu
  // does not offer.
  bool choose(int typed) {
    choice = typed;
    if (typed < 1 || typed > static_cast<int>(reports.size())) return false;
    report = &reports[static_cast<std::size_t>(typed - 1)];
    return true;
  }
};

using LedgerReport = Report<data::ClientLedger>;
using LedgerReportRun = ReportRun<data::ClientLedger>;

}  // namespace lx
