#include "records/batch_identity.h"

#include <array>

namespace lx::data {

namespace {

constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

std::uint32_t crc_update(std::uint32_t state, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) state = kCrcTable[(state ^ byte) & 0xFFU] ^ (state >> 8);
  return state;
}

}  // namespace

void BatchChecksum::add(std::span<const std::uint8_t> record) { state_ = crc_update(state_, record); }

std::uint32_t crc32_of(std::span<const std::uint8_t> bytes) { return ~crc_update(0xFFFFFFFFU, bytes); }

BatchIdentity identify_batch(const EntryFile& entries, int entry_count) {
  BatchChecksum checksum;
  for (int k = 1; k <= entry_count; ++k) checksum.add(entries.records().read(k));
  return {entry_count, checksum.value()};
}

}  // namespace lx::data
