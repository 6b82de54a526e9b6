#pragma once
// Every way an entry reaches the batch (the daily input, the file tool's
// import) prints its audit line and stores it the same way, so that paper
// and batch agree even when the run is stopped between the two: the entry
// is kept in a pending file from before its line is printed until it is
// stored and on the disk (safekeeping/pending_entry.h).

#include <filesystem>
#include <string_view>

#include "common/audit_trail.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "safekeeping/office_lock.h"

namespace lx {

class Printer;

// The notice of an entry whose line is on the audit trail but not in the batch.
inline constexpr std::string_view kUnstoredEntryTitle = " An Entry Was Printed But Not Stored ";

// The batch as a run that stores entries holds it.
struct BatchFiles {
  const data::OfficeLock& lock;
  std::filesystem::path directory;
  data::RatesFile& rates;
  data::EntryFile& entries;
};

struct StoredEntry {
  data::DailyEntry record;  // as its line printed it
  int entry_number = 0;     // the record it was stored as, after any other operator's
};

// The pending file, the line (handed to the printer: a command printer has
// taken it), the store under the batch's short hold, the sync, then the
// pending file goes. A printer that fails throws PrinterError with the
// entry neither stored nor pending: its line never reached the paper. Any
// other failure leaves the pending file for the next start to settle.
StoredEntry print_and_store_entry(Printer& printer, const RatesInForce& rates, const ValuedEntry& entry,
                                  BatchFiles& batch);

}  // namespace lx
