// Storing an entry: its audit line is handed to the printer first, so no
// entry is ever in the batch without its line on the audit trail; a printer
// that fails stops the run before the entry is stored.

#include "datafiles/entry_batch.h"
#include "entry/audit_print.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step store_entry(EntrySession& run) {
  const data::DailyEntry record = print_entry_line(run);
  data::store_batch_entry(run.rates, run.entries, run.entry_number, record);
  run.stored_count = run.entry_number;
  if (run.current.type == 'R') run.receipts_total += run.current.amount;
  run.last_day = run.current.day;
  count_sheet_line(run);
  ++run.entry_number;
  return Step::NewEntry;
}

}  // namespace lx::entry
