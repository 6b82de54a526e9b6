#pragma once
// "LXACCTS.DAT": one 139-byte record per client ledger sheet, numbered from 1
// (the "COMPUTER RECORD" number). How many are in use is `ledger_count`, kept
// in the rates file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/field_codec.h"
#include "records/typed_record_file.h"

namespace lx::data {

inline constexpr std::string_view kLedgerFileName = "LXACCTS.DAT";

struct ClientLedger {
  static constexpr std::size_t kLength = 139;
  static constexpr std::size_t kNameWidth = 30;
  static constexpr std::size_t kResponsibilityWidth = 5;
  static constexpr std::size_t kFileNumberWidth = 5;
  static constexpr std::size_t kReservedOffset = 113;
  static constexpr std::size_t kReservedWidth = 26;  // a 10-byte text and two doubles

  // Texts as stored (trailing blanks and zero bytes kept once decoded); encoding
  // pads with blanks or cuts to the width.
  std::string ledger_name;     // offset 0, 30
  std::string responsibility;  // offset 30, 5
  std::string file_number;     // offset 35, 5
  std::string status = "O";    // offset 40, 1: "C" closed, anything else open
  double charged_this_period = 0;   // 41
  double balance_due = 0;           // 49
  double last_line = 0;             // 57
  double received_this_period = 0;  // 65
  double total_hours = 0;           // 73
  double total_dollars = 0;         // 81
  double services_dollars = 0;      // 89
  double prepaid_this_period = 0;   // 97
  double prepaid_addon = 0;         // 105
  // Bytes 113 to 138, written back as read; a new record holds ten blanks and
  // two zero doubles.
  std::array<std::uint8_t, kReservedWidth> reserved = blank_reserved();

  bool closed() const { return status == "C"; }
  // A new account on this record: status "O", the nine numbers 0, the reserved
  // fields blank and 0; name, responsibility and file number stay.
  void reset_for_new_account();

  static std::array<std::uint8_t, kReservedWidth> blank_reserved();
  static ClientLedger decode(std::span<const std::uint8_t> bytes);  // exactly 139
  RecordBytes encode() const;
};

using LedgerFile = TypedRecordFile<ClientLedger>;

}  // namespace lx::data
