#pragma once
// Every way an entry reaches the batch (the daily input, the file tool's
// import) prints its audit line and stores it the same way, so that paper
// and batch agree even when the run is stopped between the two: the entry
// is kept in a pending file from before its line is printed until it is
// stored and on the disk (safekeeping/pending_entry.h).

#include <filesystem>
#include <string_view>

#include "sections/audit_trail.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "safekeeping/office_lock.h"

namespace lx {

class Printer;
class AuditCopy;

// The notice of an entry whose line is on the audit trail but not in the batch.
inline constexpr std::string_view kUnstoredEntryTitle = " An Entry Was Printed But Not Stored ";

// The batch as a run that stores entries holds it.
struct BatchFiles {
  const data::OfficeLock& lock;
  std::filesystem::path directory;
  data::RatesFile& rates;
  data::EntryFile& entries;
  // The run's kept copy of the audit trail (sections/audit_copy.h), when it keeps one.
  AuditCopy* audit_copy = nullptr;
};

struct StoredEntry {
  data::DailyEntry record;  // as its line printed it
  int entry_number = 0;     // the record it was stored as, after any other operator's
};

// The pending file, the line (handed to the printer: a command printer has
// taken it, and the kept copy has it on the disk), the store under the
// batch's short hold, the sync, then the pending file goes. A printer (or
// a kept copy) that fails throws PrinterError with the entry neither stored
// nor pending, and its line taken back out of the copy: it never reached
// the paper. Any
// other failure leaves the pending file for the next start to settle.
StoredEntry print_and_store_entry(Printer& printer, const RatesInForce& rates, const ValuedEntry& entry,
                                  BatchFiles& batch);

}  // namespace lx
