#include "safekeeping/entry_batch.h"

#include <cmath>
#include <string>

namespace lx::data {

int entry_number_at_start(const RatesFile& rates) {
  const CounterReading reading = rates.read_counter(kEntryCountRecord);
  if (reading.damaged) throw DamagedCounter(rates.records().path(), kEntryCountRecord, reading.stored);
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

}  // namespace lx::data
