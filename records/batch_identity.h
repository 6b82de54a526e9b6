#pragma once
// Which batch of daily entries a posting, its recovery journal and its
// history lines belong to: the count of the entries and a CRC-32 of their
// records in order. The same CRC-32 marks the copies in a snapshot's list.

#include <cstdint>
#include <span>

#include "records/daily_entry.h"

namespace lx::data {

struct BatchIdentity {
  int entry_count = 0;
  std::uint32_t checksum = 0;
  friend bool operator==(const BatchIdentity&, const BatchIdentity&) = default;
};

// CRC-32 (the polynomial of zip files), fed in pieces.
class BatchChecksum {
 public:
  void add(std::span<const std::uint8_t> record);
  std::uint32_t value() const { return value_; }

 private:
  std::uint32_t value_ = 0;
};

// The CRC-32 of one piece of bytes.
std::uint32_t crc32_of(std::span<const std::uint8_t> bytes);

// The identity of the batch of entries 1 to `entry_count` as they stand in
// the file (none for a count below 1).
BatchIdentity identify_batch(const EntryFile& entries, int entry_count);
// The same for the batch's records already read: `records` holds at least
// `entry_count` of them, from record 1.
BatchIdentity identify_batch(std::span<const std::uint8_t> records, int entry_count);

}  // namespace lx::data
