#pragma once
// Every way an entry reaches the batch (the daily input, the file tool's
// import) prints its audit line and stores it the same way, so that paper
// and batch agree even when the run is stopped between the two: the entry
// is kept in a pending file from before its line is printed until it is
// stored and on the disk (safekeeping/pending_entry.h).

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sections/audit_trail.h"
#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/pending_entry.h"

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

// A bulk import's entries, made durable together at the cost of one store
// instead of one an entry (safekeeping/pending_import.h): made, the entries
// wait whole in one pending file before any line is printed; print_lines()
// hands every line to the printer and its kept copy, delivers them and marks
// the file; store() writes the entries after whatever the batch holds then,
// the count last; finish() removes the file once the run has said so. The
// file stays until then so that a rerun after a stop anywhere before finds
// its entries stored and skips them. The header goes to the printer
// before this is made (the kept copy is named in the pending file).
//
// A stop at any moment leaves every printed line stored or pending, and the
// entries stored all or none. A printer that fails throws PrinterError with
// the file kept unmarked (its lines may be on the paper in part); a store the
// disk refuses throws with the file kept marked and nothing stored. Either
// way the file then waits, as an orphan, for the import to be run again or
// for the daily input to settle it.
class ImportStoring {
 public:
  ImportStoring(const RatesInForce& rates, std::span<const ValuedEntry> entries, std::vector<int> lines,
                std::string source, BatchFiles& batch);
  const data::PendingImport& pending() const { return pending_; }
  const std::filesystem::path& file() const { return file_.path(); }
  void print_lines(Printer& printer);
  // Gives the number of the first entry: they are exactly the records from it on.
  int store();
  void finish() { file_.remove(); }

 private:
  const RatesInForce& rates_;
  std::span<const ValuedEntry> entries_;
  BatchFiles& batch_;
  data::PendingImport pending_;
  data::PendingEntryFile file_;
};

}  // namespace lx
