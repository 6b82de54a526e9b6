/*
 * Reads and writes numbers and texts at byte offsets in a record the caller owns. Singles and
 * doubles pass through an unsigned integer of the same size, built or split one byte at a time, so
 * the host's byte order has no effect. They and the text functions check their bounds through
 * require_field; get_u32 and put_u32 index directly, so their callers must ensure that four bytes
 * follow the offset.
 */
#include "records/field_codec.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace lx::data {
namespace {

void require_field(std::size_t record_size, std::size_t offset, std::size_t width) {
  // Subtracting avoids a wrapped offset + width, and the first test keeps the subtraction itself
  // from wrapping. In a 139-byte record, a width of 8 fits at offset 131 but not at 132.
  if (offset > record_size || width > record_size - offset) {
    throw std::out_of_range("field past the end of its record");
  }
}

template <typename Unsigned>
Unsigned get_little_endian(std::span<const std::uint8_t> record, std::size_t offset) {
  require_field(record.size(), offset, sizeof(Unsigned));
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    // Each byte is widened before shifting, because a double needs shifts up to 56, too far for an
    // int. Bytes 00 00 80 3F give 0x3F800000, the single 1.0.
    value |= static_cast<Unsigned>(record[offset + i]) << (8 * i);
  }
  return value;
}

template <typename Unsigned>
void put_little_endian(std::span<std::uint8_t> record, std::size_t offset, Unsigned value) {
  require_field(record.size(), offset, sizeof(Unsigned));
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace

std::string get_text(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width) {
  std::string text;
  get_text_into(record, offset, width, text);
  return text;
}

void get_text_into(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width, std::string& into) {
  require_field(record.size(), offset, width);
  into.resize(width);
  std::memcpy(into.data(), record.data() + offset, width);
}

void put_text(std::span<std::uint8_t> record, std::size_t offset, std::size_t width, std::string_view text) {
  require_field(record.size(), offset, width);
  // Runs over the width, not the text, so nothing of an earlier value remains: "AB" in width 5 is
  // followed by three blanks.
  for (std::size_t i = 0; i < width; ++i) {
    record[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
  }
}

float get_single(std::span<const std::uint8_t> record, std::size_t offset) {
  return std::bit_cast<float>(get_little_endian<std::uint32_t>(record, offset));
}

void put_single(std::span<std::uint8_t> record, std::size_t offset, float value) {
  put_little_endian(record, offset, std::bit_cast<std::uint32_t>(value));
}

double get_double(std::span<const std::uint8_t> record, std::size_t offset) {
  return std::bit_cast<double>(get_little_endian<std::uint64_t>(record, offset));
}

void put_double(std::span<std::uint8_t> record, std::size_t offset, double value) {
  put_little_endian(record, offset, std::bit_cast<std::uint64_t>(value));
}

std::string trim_trailing_blanks(std::string_view text) {
  // Zero bytes count as text here, so a field of zero bytes keeps its full length.
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// The result points into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::uint32_t get_u32(std::span<const std::uint8_t> record, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(record[offset + static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

void put_u32(std::span<std::uint8_t> record, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) record[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace lx::data
