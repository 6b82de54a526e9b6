#include "records/batch_identity.h"

#include <zlib.h>

namespace lx::data {

// zlib's CRC-32 is the same checksum, many times faster than a byte table:
// a snapshot checks the whole posting history with it.
void BatchChecksum::add(std::span<const std::uint8_t> record) {
  if (record.empty()) return;  // zlib reads a null piece as "start again"
  value_ = static_cast<std::uint32_t>(crc32_z(value_, record.data(), record.size()));
}

std::uint32_t crc32_of(std::span<const std::uint8_t> bytes) {
  BatchChecksum checksum;
  checksum.add(bytes);
  return checksum.value();
}

BatchIdentity identify_batch(const EntryFile& entries, int entry_count) {
  return identify_batch(entries.records().read_records(1, entry_count), entry_count);
}

BatchIdentity identify_batch(std::span<const std::uint8_t> records, int entry_count) {
  if (entry_count < 1) return {entry_count, BatchChecksum().value()};
  BatchChecksum checksum;
  checksum.add(records.first(static_cast<std::size_t>(entry_count) * DailyEntry::kLength));
  return {entry_count, checksum.value()};
}

}  // namespace lx::data
