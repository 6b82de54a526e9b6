// Storing an entry: its audit line is handed to the printer first, so no
// entry is ever in the batch without its line on the audit trail; a printer
// that fails ends the run before the entry is stored (see program.cpp). From
// before the line is printed until the entry is stored, the entry waits in a
// pending file, so a run stopped in between is settled at the next start.

#include <string>

#include "records/rate_record.h"
#include "entry/audit_print.h"
#include "entry/entry_session.h"
#include "platform/host.h"
#include "platform/runtime_error.h"

namespace lx::entry {

Step store_entry(EntrySession& run) {
  // Refused before the line is printed, so the audit trail never shows an
  // entry the batch could not take.
  if (run.entry_number > data::kMostEntries) {
    throw RuntimeError("The batch of daily entries is full (" + std::to_string(data::kMostEntries) +
                       " entries): post it before typing more.");
  }
  // A command printer holds what it is given: the entry waits until its line
  // has been taken, and a printer that fails stops the run here, unstored.
  // The batch may have grown by another operator's entries since this run
  // last stored: the entry goes after them.
  run.entry_number = print_and_store_entry_line(run).entry_number;
  run.stored_count = run.entry_number;
  if (run.current.type == 'R') run.receipts_total += run.current.amount;
  run.last_day = run.current.day;
  count_sheet_line(run);
  ++run.entry_number;
  return Step::NewEntry;
}

}  // namespace lx::entry
