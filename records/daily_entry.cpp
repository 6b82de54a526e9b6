/*
 * Maps a daily entry to and from its fixed-width record through two tables, one of texts and one
 * of floats. decode_into(), decode_text() and encode() all walk these tables, so a field added
 * there is read and written without further code.
 */
#include "records/daily_entry.h"

#include <array>

#include "platform/runtime_error.h"

namespace lx::data {
namespace {

struct TextField {
  std::string DailyEntry::*field;
  std::size_t offset;
  std::size_t width;
};

// Each text starts where the one before ends; the last, 58 + 30, stops at 88, where the floats
// begin.
constexpr std::array<TextField, 9> kTexts{{
    {&DailyEntry::file_number, 0, 5},
    {&DailyEntry::client_name, 5, 30},
    {&DailyEntry::source, 35, 3},
    {&DailyEntry::day, 38, 2},
    {&DailyEntry::month, 40, 3},
    {&DailyEntry::year, 43, 4},
    {&DailyEntry::entry_type, 47, 1},
    {&DailyEntry::associate, 48, 10},
    {&DailyEntry::subject, 58, 30},
}};

struct SingleField {
  float DailyEntry::*field;
  std::size_t offset;
};

// Bytes 96-99 and 108-135 between and after these stay zero.
constexpr std::array<SingleField, 4> kSingles{{
    {&DailyEntry::hourly_rate, 88},
    {&DailyEntry::hours, 92},
    {&DailyEntry::amount, 100},
    {&DailyEntry::markup_amount, 104},
}};

void require_entry_length(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != DailyEntry::kLength) {
    throw RuntimeError("Daily entry record of " + std::to_string(bytes.size()) + " bytes");
  }
}

}  // namespace

DailyEntry DailyEntry::decode(std::span<const std::uint8_t> bytes) {
  DailyEntry entry;
  decode_into(bytes, entry);
  return entry;
}

void DailyEntry::decode_into(std::span<const std::uint8_t> bytes, DailyEntry& entry) {
  // Runs before any field is set, so a record of the wrong length throws and leaves `entry` as it
  // was.
  require_entry_length(bytes);
  for (const auto& text : kTexts) get_text_into(bytes, text.offset, text.width, entry.*text.field);
  for (const auto& single : kSingles) entry.*single.field = get_single(bytes, single.offset);
}

std::string DailyEntry::decode_text(std::span<const std::uint8_t> bytes, std::string DailyEntry::*field) {
  require_entry_length(bytes);
  for (const auto& text : kTexts) {
    // The member pointer itself is the key; one that matches no row, such as a null pointer, ends
    // in the throw below.
    if (text.field == field) return get_text(bytes, text.offset, text.width);
  }
  throw RuntimeError("No such text in a daily entry record");
}

RecordBytes DailyEntry::encode() const {
  // Starting from zeros is what fills the bytes that neither table covers.
  RecordBytes bytes(kLength, 0);
  for (const auto& text : kTexts) put_text(bytes, text.offset, text.width, this->*text.field);
  for (const auto& single : kSingles) put_single(bytes, single.offset, this->*single.field);
  return bytes;
}

}  // namespace lx::data
