#pragma once
// The batch of daily entries waiting to be posted: where a run of the daily
// input continues it, and how one entry is stored with the count that makes
// it live.

#include <functional>
#include <span>

#include "records/daily_entry.h"
#include "records/rate_record.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/pending_entry.h"

namespace lx::data {

// The entry number a run of the daily input starts from: the stored
// `entry_count` rounded down when it is 1 or more (a batch still waiting, so
// the next entry is that number + 1), else 0 (nothing stored yet, or -1 after
// a posting: the next entry starts a new batch at record 1). A damaged count
// throws DamagedCounter.
int entry_number_at_start(const RatesFile& rates);

// Stores entry `entry_number`: the entry as that record of the entry file,
// then `entry_count` set to it. The entry goes first so that a write the disk
// refuses never leaves a count that takes in a record of an older batch: the
// run stops with the run-time's message and the entry is simply not counted.
void store_batch_entry(RatesFile& rates, EntryFile& entries, int entry_number, const DailyEntry& entry);

// Stores `entry` as the next entry of the batch while other daily inputs may
// be storing theirs: under the office lock's batch hold the count is read
// again and the entry is stored (as above) as the record after it, record 1
// when the count is 0 or -1. Returns the entry number it was stored as, which
// the run then takes as its own (it is larger than the run's when another
// operator stored entries meanwhile), so no entry ever overwrites another.
int store_batch_entry(const OfficeLock& lock, RatesFile& rates, EntryFile& entries, const DailyEntry& entry);

// Waits until the entry and the count stored are on the disk: only then may
// the entry's pending file go.
void sync_batch(const RatesFile& rates, const EntryFile& entries);

// How the entry of a pending file left by a run that is gone was settled.
struct SettledEntry {
  int entry_number = 0;     // the record it is in the batch as
  bool stored_now = false;  // false: that run had stored it before it stopped
};

// Stores an import's entries together as the next entries of the batch,
// beside daily inputs storing theirs: under the batch hold the count is read
// again, the entries are written as the records after it in one write and
// are on the disk before the count takes them in, which is written last and
// synced. A write the disk refuses leaves both files as they were (a partial
// record taken back) and nothing counted. Returns the first entry's number:
// the entries are exactly the records from it on, whatever others stored.
int store_batch_entries(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                        std::span<const RecordBytes> records);

// The first entry number of an import's entries in the batch, 0 when they
// are not in it: stored together, they are the records after the file's
// count, one after another, up to the count now.
int stored_import_number(const RatesFile& rates, const EntryFile& entries, const PendingImport& pending);
// The same over a batch counted `count` whose record n `record` gives (a reader's view of the files).
int stored_import_number(int count, const std::function<RecordBytes(int)>& record, const PendingImport& pending);

// Stores the entries of an import's orphan pending file, as above, unless
// (looked at again under the hold) they are stored already.
SettledEntry settle_pending_import(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                                   const PendingImport& pending);

// The entry number the entry of an orphan pending file is counted in the
// batch as, 0 when its run stopped before storing it: every entry that run
// stored went after the count the file holds, so the records after that
// count, up to the count now, are looked through for the entry's bytes. A
// batch counted below the file's count has been posted or erased since: the
// entry is not in it.
int stored_entry_number(const RatesFile& rates, const EntryFile& entries, const PendingRecord& pending);

// Stores the entry of an orphan pending file, as above, unless (looked at
// again under the hold) it is stored already. Synced before it returns.
SettledEntry settle_pending_entry(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                                  const PendingRecord& pending);

}  // namespace lx::data
