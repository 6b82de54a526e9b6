/*
 * Supplies the sort keys and line writers for reports of the client file. Printed lines go through
 * print_marked() to print_account_line(), while the preview writes to the console itself; both use
 * over_limit() and balance_text(), so paper and screen agree on figures and on who is marked.
 */
#include "reports/ledger_report_lines.h"

#include "screens/screen_text.h"
#include "platform/host.h"
#include "reports/account_lines.h"

namespace lx {

namespace {

void print_marked(const LedgerReportRun& run, const data::ClientLedger& client, std::string_view mark) {
  // A client within the limit gets an empty mark, so the line simply ends after the balance.
  print_account_line(run.host, client, over_limit(client.balance_due, run.flag_amount) ? mark : std::string_view{});
}

}  // namespace

// The keys are references into the client record, not copies, so they hold only while that record
// stays in place.
const std::string& file_number_key(const ReportContext&, const data::ClientLedger& client) { return client.file_number; }
const std::string& ledger_name_key(const ReportContext&, const data::ClientLedger& client) { return client.ledger_name; }
const std::string& responsibility_key(const ReportContext&, const data::ClientLedger& client) { return client.responsibility; }

void print_line_marked_over_limits(const LedgerReportRun& run, const data::ClientLedger& client) {
  print_marked(run, client, kOverLimitsMark);
}

void print_line_marked_arrowed(const LedgerReportRun& run, const data::ClientLedger& client) {
  print_marked(run, client, kArrowedMark);
}

void show_account_line(const LedgerReportRun& run, const data::ClientLedger& client) {
  Host& host = run.host;
  // The preview puts responsibility first, unlike the printed line, which begins with the file
  // number.
  say_stored_here(host, kOnGrey, client.responsibility);
  say_stored_here(host, kOnGrey, client.file_number);
  say_stored_here(host, kOnGrey, client.ledger_name);
  host.console().print(balance_text(client.balance_due));
  if (over_limit(client.balance_due, run.flag_amount)) host.console().print(kArrowedMark);
  host.console().end_line();
}

}  // namespace lx
