#include "safekeeping/entry_batch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "records/disk_sync.h"

namespace lx::data {

int entry_number_at_start(const RatesFile& rates) {
  const CounterReading reading = rates.read_counter(kEntryCountRecord);
  if (reading.damaged) throw DamagedCounter(rates.records().path(), kEntryCountRecord, reading.stored);
  // A count of 4.7 gives 4, while 0.5, 0 and -1 all give 0, so a new batch starts at record 1.
  return reading.stored >= 1.0F ? static_cast<int>(std::floor(reading.stored)) : 0;
}

void store_batch_entry(RatesFile& rates, EntryFile& entries, int entry_number, const DailyEntry& entry) {
  // A number the count cannot hold is refused before anything is written.
  if (entry_number < 1 || entry_number > kCounterLimit) {
    throw RuntimeError("Daily entry number " + std::to_string(entry_number) + " is out of range");
  }
  entries.write(entry_number, entry);
  rates.set_entry_count(entry_number);
}

int store_batch_entry(const OfficeLock& lock, RatesFile& rates, EntryFile& entries, const DailyEntry& entry) {
  const OfficeLock::BatchHold hold(lock);
  // Read again under the hold: another daily input may have stored entries
  // since this run last looked.
  const int entry_number = entry_number_at_start(rates) + 1;
  store_batch_entry(rates, entries, entry_number, entry);
  return entry_number;
}

void sync_batch(const RatesFile& rates, const EntryFile& entries) {
  sync_to_disk(entries.records().path());
  sync_to_disk(rates.records().path());
}

int stored_entry_number(const RatesFile& rates, const EntryFile& entries, const PendingRecord& pending) {
  const int count = entry_number_at_start(rates);
  // With 5 counted before and 7 now, records 6 and 7 are compared. A count_before of -1 starts the
  // search at record 1, and a count now at or below it leaves nothing to search.
  for (int n = std::max(pending.count_before, 0) + 1; n <= count; ++n) {
    if (entries.records().read(n) == pending.entry_bytes) return n;
  }
  return 0;
}

SettledEntry settle_pending_entry(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                                  const PendingRecord& pending) {
  SettledEntry settled;
  {
    const OfficeLock::BatchHold hold(lock);
    settled.entry_number = stored_entry_number(rates, entries, pending);
    if (settled.entry_number == 0) {
      settled.entry_number = entry_number_at_start(rates) + 1;
      store_batch_entry(rates, entries, settled.entry_number, pending.entry());
      settled.stored_now = true;
    }
  }
  // Synced even when the entry was found already stored, since the run that stored it may have
  // stopped before its own sync.
  sync_batch(rates, entries);
  return settled;
}

int store_batch_entries(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                        std::span<const RecordBytes> records) {
  const OfficeLock::BatchHold hold(lock);
  const int first = entry_number_at_start(rates) + 1;
  const int last = first + static_cast<int>(records.size()) - 1;
  if (records.empty()) return first;
  if (last > kCounterLimit) {
    throw RuntimeError("Daily entry number " + std::to_string(last) + " is out of range");
  }
  RecordBytes bytes;
  bytes.reserve(records.size() * DailyEntry::kLength);
  for (const RecordBytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  const RecordFile::KeptRecords before = entries.keep(first, static_cast<int>(records.size()));
  entries.write_records(first, bytes);
  try {
    // The entries on the disk before the count names them, so that not even
    // a power cut leaves the count taking in records that are not there.
    sync_to_disk(entries.records().path());
    rates.set_entry_count(last);
  } catch (const RuntimeError&) {
    // Not counted: the entry file goes back to what it was, byte for byte.
    entries.put_back(before);
    throw;
  }
  sync_to_disk(rates.records().path());
  return first;
}

int stored_import_number(const RatesFile& rates, const EntryFile& entries, const PendingImport& pending) {
  return stored_import_number(entry_number_at_start(rates), [&entries](int n) { return entries.records().read(n); },
                              pending);
}

int stored_import_number(int count, const std::function<RecordBytes(int)>& record, const PendingImport& pending) {
  const int size = static_cast<int>(pending.entries.size());
  if (size == 0) return 0;
  for (int n = std::max(pending.count_before, 0) + 1; n + size - 1 <= count; ++n) {
    bool whole = true;
    for (int i = 0; i < size && whole; ++i) whole = record(n + i) == pending.entries[static_cast<std::size_t>(i)];
    if (whole) return n;
  }
  return 0;
}

SettledEntry settle_pending_import(const OfficeLock& lock, RatesFile& rates, EntryFile& entries,
                                   const PendingImport& pending) {
  SettledEntry settled;
  {
    const OfficeLock::BatchHold hold(lock);
    settled.entry_number = stored_import_number(rates, entries, pending);
  }
  if (settled.entry_number != 0) return settled;
  // Between the look and the store nobody else settles it: this run holds its file.
  settled.entry_number = store_batch_entries(lock, rates, entries, pending.entries);
  settled.stored_now = true;
  return settled;
}

}  // namespace lx::data
