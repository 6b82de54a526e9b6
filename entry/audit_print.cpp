/*
 * Connects the entry session to the audit trail: the rates, dates and professionals are gathered
 * from the run and handed, with the host's printer, to the shared printing and storing routines.
 * Storing a line does not count it; count_sheet_line does that separately through run.sheet_line
 * and stops for the paper when the sheet is full.
 */
#include "entry/audit_print.h"

#include "sections/audit_trail.h"
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

constexpr double kFullSheet = 55;

RatesInForce rates_in_force(const EntrySession& run) {
  return {run.month, run.year, run.mileage_rate, run.markup_percent, run.default_id, run.professionals};
}

}  // namespace

void print_run_header(EntrySession& run) { print_audit_header(run.host.printer(), rates_in_force(run)); }

StoredEntry print_and_store_entry_line(EntrySession& run) {
  // The values go in by position, so their order must follow ValuedEntry. The charge passed on is
  // amount_charged, not the figure typed into amount.
  const EntryInProgress& entry = run.current;
  const ValuedEntry valued{entry.day,      entry.client.file_number, entry.client.ledger_name,
                           entry.source,   entry.subject,            entry.associate,
                           entry.hourly_rate, entry.type,            entry.hours,
                           entry.amount_charged, entry.markup_amount};
  BatchFiles batch{run.lock, run.data_directory, run.rates, run.entries, run.audit_copy};
  return print_and_store_entry(run.host.printer(), rates_in_force(run), valued, batch);
}

void count_sheet_line(EntrySession& run) {
  Host& host = run.host;
  run.sheet_line += 1;
  if (run.sheet_line < kFullSheet) return;
  beep_tune(host);
  host.printer().form_feed();
  draw_window(host, {4, 6, 8, 74, 2, 139, 2, 0, 0}, " Adjust Paper in Printer ");
  say(host, 6, 22, kOnGreen, "You May Have to Adjust the Printer. ");
  say(host, 7, 28, kOnGreen, "Tap <RETURN> when ready.");
  say(host, 7, 32, {26, 2}, "<");
  say(host, 7, 39, {26, 2}, ">");
  wait_for_key(host);
  // Counting starts again at 1 once a key is tapped, which also drops any fraction. From 1, the
  // 54th counted line reaches 55 and ejects.
  run.sheet_line = 1;
}

void print_closing_line(EntrySession& run) { print_audit_closing_line(run.host.printer(), run.receipts_total); }

}  // namespace lx::entry
