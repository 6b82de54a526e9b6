#pragma once
// "LXENTRY.DAT": the batch of daily entries waiting to be posted, one 136-byte
// record each. How many are live is `entry_count`, kept in the rates file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/field_codec.h"
#include "records/typed_record_file.h"

namespace lx::data {

inline constexpr std::string_view kEntryFileName = "LXENTRY.DAT";

struct DailyEntry {
  static constexpr std::size_t kLength = 136;

  // Texts as stored (trailing blanks kept once decoded); encoding pads with
  // blanks or cuts to the width.
  std::string file_number;  // offset 0, 5
  std::string client_name;  // 5, 30
  std::string source;       // 35, 3
  std::string day;          // 38, 2
  std::string month;        // 40, 3
  std::string year;         // 43, 4
  std::string entry_type;   // 47, 1: T M A P N R F
  std::string associate;    // 48, 10
  std::string subject;      // 58, 30
  float hourly_rate = 0;    // 88
  float hours = 0;          // 92
  float amount = 0;         // 100
  float markup_amount = 0;  // 104
  // Bytes 96-99 and 108-135 are always written as zero bytes.

  static DailyEntry decode(std::span<const std::uint8_t> bytes);  // exactly 136
  // The same into an entry already there, whose texts keep their room.
  static void decode_into(std::span<const std::uint8_t> bytes, DailyEntry& entry);
  // One text of a stored record as decode() gives it, the rest left unread.
  static std::string decode_text(std::span<const std::uint8_t> bytes, std::string DailyEntry::*field);
  RecordBytes encode() const;
};

using EntryFile = TypedRecordFile<DailyEntry>;

}  // namespace lx::data
