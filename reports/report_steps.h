#pragma once
// The report runner's steps, each one small job on a ReportRun. A report
// program's step table (screens/step_loop.h) chains them around its menu.

#include <vector>

#include "screens/section_screens.h"
#include "screens/shell_sort.h"
#include "platform/host.h"
#include "platform/printout_title.h"
#include "reports/account_lines.h"
#include "reports/report.h"

namespace lx {

// The compressed-print note in green; waits for a key.
template <class Row>
void show_report_printer_note(ReportRun<Row>& run) {
  show_printer_screen(run.host, run.frame, 2);
}

// Every client record into memory, over the printer screen, numbering each
// record as it is read; the sorted order is the order read until sorted.
void load_ledger_rows(LedgerReportRun& run);

// The rows the report in force reads, in the order read.
template <class Row>
void load_report_rows(ReportRun<Row>& run) {
  run.report->load(run);
}

// Every row on the report's key, with the sort's screen and its gaps.
template <class Row>
void sort_report_rows(ReportRun<Row>& run) {
  show_ledger_sort_screen(run.host, run.frame);
  const ReportOrder<Row>& order = run.report->order;
  if (order.text != nullptr) {
    shell_sort(
        run.sorted, [&](const Row* row) -> const std::string& { return order.text(run.context, *row); }, &run.host);
  } else if (order.number != nullptr) {
    shell_sort(run.sorted, [&](const Row* row) { return order.number(run.context, *row); }, &run.host);
  }
}

// The rows the report takes in, in the sorted order.
template <class Row>
std::vector<const Row*> selected_rows(const ReportRun<Row>& run) {
  std::vector<const Row*> selected;
  for (const Row* row : run.sorted) {
    if (run.report->selects == nullptr || run.report->selects(run.context, *row)) selected.push_back(row);
  }
  return selected;
}

// The selected rows scroll past on the screen; nothing is waited for.
template <class Row>
void preview_report(ReportRun<Row>& run) {
  const Report<Row>& report = *run.report;
  if (report.show_line == nullptr) return;
  if (report.preview_from.row != 0) run.host.console().locate(report.preview_from.row, report.preview_from.col);
  for (const Row* row : selected_rows(run)) report.show_line(run, *row);
}

// The heading, one line per selected row and the totals; no page breaks.
template <class Row>
void print_report(ReportRun<Row>& run) {
  const Report<Row>& report = *run.report;
  // Dated as the report's figures are: today, or the day it was asked for.
  const data::CalendarDate day = run.context.as_of;
  run.host.printer().begin_printout(
      dated_printout({.year = day.year, .month = day.month, .day = day.day}, report.kind, report.columns));
  if (report.print_heading != nullptr) {
    report.print_heading(run);
  } else {
    print_listing_heading(run.host, report.heading);
  }
  const std::vector<const Row*> printed = selected_rows(run);
  for (const Row* row : printed) report.print_line(run, *row);
  if (report.print_totals != nullptr) report.print_totals(run, printed);
}

// The report's page comes out of the printer.
template <class Row>
void eject_report_page(ReportRun<Row>& run) {
  run.host.printer().form_feed();
}

// A report chosen before the run, from its loading to its form feed: for a
// printout started from another program's screen (the file tool's reader).
template <class Row>
void print_whole_report(ReportRun<Row>& run) {
  if (run.report->load != nullptr) load_report_rows(run);
  sort_report_rows(run);
  preview_report(run);
  print_report(run);
  eject_report_page(run);
}

}  // namespace lx
