// The lines of the statements and the aged list on the suite's printer.

#include "reports/receivables_reports.h"

#include "records/client_lookup.h"

#include "reports/aged_list_layout.h"
#include "reports/statement_layout.h"
#include "screens/screen_text.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace lx {
namespace {

// The lines are UTF-8; the printer takes code page 437, and a control byte
// typed into the heading file or a name prints as a blank.
template <class Lines>
void print_lines(Host& host, const Lines& lines) {
  for (const std::string& line : lines) {
    host.printer().print_stored(utf8_to_cp437(line));
    host.printer().end_line();
  }
}

}  // namespace

const std::string& statement_file_number(const ReportContext&, const StatementRow& row) { return row.account->file_number; }

void print_statement(const ReportRun<StatementRow>& run, const StatementRow& row) {
  if (&row != run.sorted.front()) run.host.printer().form_feed();
  print_lines(run.host, statement_text(row.printout->heading, *row.account, row.statement));
}

void print_no_heading(const ReportRun<StatementRow>&) {}

double aged_file_value(const ReportContext&, const AgedRow& row) {
  return data::whole_file_value(row.client.account->file_number);
}

double aged_balance_largest_first(const ReportContext&, const AgedRow& row) { return data::largest_first(row.client.aging.balance); }

void print_aged_heading(const ReportRun<AgedRow>& run) {
  if (run.rows.empty()) return;
  const ReceivablesPrintout& printout = *run.rows.front().printout;
  print_lines(run.host, aged_list_heading(printout.heading, printout.as_of));
}

void print_aged_line(const ReportRun<AgedRow>& run, const AgedRow& row) {
  print_lines(run.host, std::array<std::string, 1>{aged_client_line(row.client)});
}

void print_aged_totals(const ReportRun<AgedRow>& run, std::span<const AgedRow* const> printed) {
  std::vector<data::AgedClient> clients;
  for (const AgedRow* row : printed) clients.push_back(row->client);
  const data::AgedTotals totals = data::aged_totals(clients);
  print_lines(run.host, aged_list_totals(totals, clients.size()));
  run.host.printer().end_line();
  for (const BarChartLine& bar : aged_chart(totals)) run.host.printer().bar_line(bar);
}

void show_aged_line(const ReportRun<AgedRow>& run, const AgedRow& row) {
  // The screen's 76 columns hold the file number, the name and the first buckets.
  say_stored_here(run.host, kOnGrey, utf8_to_cp437(aged_client_line(row.client)).substr(0, 76));
  run.host.console().end_line();
}

}  // namespace lx
