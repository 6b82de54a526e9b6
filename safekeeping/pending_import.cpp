/*
 * Turns the entries of one import run into the bytes of a single pending file, and back. Encoding
 * lays down a fixed head, two length-prefixed names, the fixed-length entries, a checksum and one
 * trailing mark byte; decoding walks the same layout and gives a result only when the lengths add
 * up exactly and the checksum agrees. The mark lies outside the checksum, so it can be overwritten
 * in place later, at an offset worked out from the same PendingImport that was encoded.
 */
#include "safekeeping/pending_import.h"

#include <algorithm>
#include <cstring>

#include "records/batch_identity.h"

namespace lx::data {
namespace {

constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kEntriesOffset = 12;
constexpr std::size_t kNamesOffset = 16;
constexpr std::size_t kLineLength = 4;
constexpr std::size_t kEntryLength = kLineLength + DailyEntry::kLength;
constexpr std::size_t kLongestName = 0xFFFF;
// No batch holds more entries than its count can name.
constexpr std::uint32_t kMostEntries = 32'767;

void put_u16(RecordBytes& bytes, std::size_t offset, std::size_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::size_t get_u16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::size_t>(bytes[offset]) | (static_cast<std::size_t>(bytes[offset + 1]) << 8);
}

void append_name(RecordBytes& bytes, std::string_view name) {
  // The length field has two bytes, so a longer name is cut at 65,535 bytes; printed_mark_offset
  // must apply the same cut.
  name = name.substr(0, kLongestName);
  const std::size_t at = bytes.size();
  bytes.resize(at + 2 + name.size());
  put_u16(bytes, at, name.size());
  std::memcpy(bytes.data() + at + 2, name.data(), name.size());
}

// Reads a name at `at`, moving `at` past it; false when the bytes end first.
bool take_name(std::span<const std::uint8_t> bytes, std::size_t& at, std::string& name) {
  if (at + 2 > bytes.size()) return false;
  const std::size_t length = get_u16(bytes, at);
  // With `at` at 16 in 20 bytes, a length of 3 would need 21 bytes and is refused; `at` and `name`
  // then stay as they were.
  if (at + 2 + length > bytes.size()) return false;
  name.assign(reinterpret_cast<const char*>(bytes.data() + at + 2), length);
  at += 2 + length;
  return true;
}

}  // namespace

RecordBytes encode_pending_import(const PendingImport& pending) {
  RecordBytes bytes(kNamesOffset, 0);
  std::memcpy(bytes.data(), kPendingImportMagic.data(), kPendingImportMagic.size());
  put_u32(bytes, kCountOffset, static_cast<std::uint32_t>(pending.count_before));
  put_u32(bytes, kEntriesOffset, static_cast<std::uint32_t>(pending.entries.size()));
  append_name(bytes, pending.source);
  append_name(bytes, pending.audit_copy);
  bytes.reserve(bytes.size() + pending.entries.size() * kEntryLength + 5);
  for (std::size_t i = 0; i < pending.entries.size(); ++i) {
    const std::size_t at = bytes.size();
    bytes.resize(at + kEntryLength, 0);
    put_u32(bytes, at, static_cast<std::uint32_t>(i < pending.lines.size() ? pending.lines[i] : 0));
    const RecordBytes& entry = pending.entries[i];
    // A short entry keeps the zeros behind it and a long one is cut, so the entries stay evenly
    // spaced for the decoder.
    std::copy_n(entry.begin(), std::min(entry.size(), DailyEntry::kLength), bytes.begin() + static_cast<long>(at + 4));
  }
  const std::size_t crc_at = bytes.size();
  bytes.resize(crc_at + 5, 0);
  put_u32(bytes, crc_at, crc32_of(std::span(bytes).first(crc_at)));
  bytes[crc_at + 4] = pending.printed ? 1 : 0;
  return bytes;
}

std::size_t printed_mark_offset(const PendingImport& pending) {
  // A source of 8 bytes, no audit copy and 2 entries give 16 + 2 + 8 + 2 + 0 + 280 + 4 = 312, the
  // last byte of a 313-byte file.
  return kNamesOffset + 2 + std::min(pending.source.size(), kLongestName) + 2 +
         std::min(pending.audit_copy.size(), kLongestName) + pending.entries.size() * kEntryLength + 4;
}

bool is_pending_import(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kPendingImportMagic.size() &&
         std::memcmp(bytes.data(), kPendingImportMagic.data(), kPendingImportMagic.size()) == 0;
}

std::optional<PendingImport> decode_pending_import(std::span<const std::uint8_t> bytes, std::string& problem) {
  PendingImport pending;
  std::size_t at = kNamesOffset;
  const std::uint32_t count = bytes.size() >= kNamesOffset ? get_u32(bytes, kEntriesOffset) : 0;
  // The names are taken in order because each moves `at`; only then can the exact total be
  // checked, with the count bounded before it is multiplied.
  if (!is_pending_import(bytes) || bytes.size() < kNamesOffset || !take_name(bytes, at, pending.source) ||
      !take_name(bytes, at, pending.audit_copy) || count > kMostEntries ||
      bytes.size() != at + count * kEntryLength + 5) {
    problem = "it holds " + std::to_string(bytes.size()) + " bytes, which is not an import's entries whole";
    return std::nullopt;
  }
  const std::size_t crc_at = at + count * kEntryLength;
  if (get_u32(bytes, crc_at) != crc32_of(bytes.first(crc_at))) {
    problem = "its checksum does not match its bytes";
    return std::nullopt;
  }
  pending.count_before = static_cast<int>(get_u32(bytes, kCountOffset));
  for (; at < crc_at; at += kEntryLength) {
    pending.lines.push_back(static_cast<int>(get_u32(bytes, at)));
    pending.entries.emplace_back(bytes.begin() + static_cast<long>(at + kLineLength),
                                 bytes.begin() + static_cast<long>(at + kEntryLength));
  }
  // Only 1 counts as printed; another value reads as not printed and is no error.
  pending.printed = bytes[crc_at + 4] == 1;
  return pending;
}

}  // namespace lx::data
