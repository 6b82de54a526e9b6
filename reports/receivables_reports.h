#pragma once
// The statements of account and the aged list as reports of the report
// runner, for the suite's printer: their rows, their order and their lines
// (the same lines `lxtools statements` and `lxtools aging` write).

#include <array>
#include <string>
#include <vector>

#include "reports/report.h"
#include "books/aged_receivables.h"
#include "books/account_statement.h"

namespace lx {

// What every row of one printout shares: the office's heading and the as-of date.
struct ReceivablesPrintout {
  std::vector<std::string> heading;
  data::CalendarDate as_of;
};

// One client's statement, a page of its own.
struct StatementRow {
  const ReceivablesPrintout* printout = nullptr;
  const data::ClientAccount* account = nullptr;
  data::Statement statement;
};

// One client of the aged list.
struct AgedRow {
  const ReceivablesPrintout* printout = nullptr;
  data::AgedClient client;
};

const std::string& statement_file_number(const ReportContext& context, const StatementRow& row);
// Each statement after the first begins with a form feed, so each starts a page.
void print_statement(const ReportRun<StatementRow>& run, const StatementRow& row);
// Every statement carries its own heading.
void print_no_heading(const ReportRun<StatementRow>& run);

// The file number's value, as the daily input finds a client: 9 before 100.
double aged_file_value(const ReportContext& context, const AgedRow& row);
double aged_balance_largest_first(const ReportContext& context, const AgedRow& row);
void print_aged_heading(const ReportRun<AgedRow>& run);
void print_aged_line(const ReportRun<AgedRow>& run, const AgedRow& row);
void print_aged_totals(const ReportRun<AgedRow>& run, std::span<const AgedRow* const> printed);
void show_aged_line(const ReportRun<AgedRow>& run, const AgedRow& row);

// The columns of the widest line: a statement's are printed 80 wide; the
// aged list's rows are 118 (an office heading wider than that still prints whole).
inline constexpr int kStatementColumns = 80;
inline constexpr int kAgedListColumns = 118;

inline constexpr Report<StatementRow> kStatementsReport{.heading = "Statements of account",
                                                       .print_heading = print_no_heading,
                                                       .order = {.text = statement_file_number},
                                                       .print_line = print_statement,
                                                       .kind = "Statements of account",
                                                       .columns = kStatementColumns};

// By file number, and the largest balance first.
inline constexpr std::array<Report<AgedRow>, 2> kAgedListReports{{
    {.heading = "Aged receivables",
     .print_heading = print_aged_heading,
     .order = {.number = aged_file_value},
     .print_line = print_aged_line,
     .print_totals = print_aged_totals,
     .show_line = show_aged_line,
     .kind = "Aged receivables by file number",
     .columns = kAgedListColumns},
    {.heading = "Aged receivables, largest balance first",
     .print_heading = print_aged_heading,
     .order = {.number = aged_balance_largest_first},
     .print_line = print_aged_line,
     .print_totals = print_aged_totals,
     .show_line = show_aged_line,
     .kind = "Aged receivables, largest balance first",
     .columns = kAgedListColumns},
}};

}  // namespace lx
