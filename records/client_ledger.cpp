/*
 * Converts a client ledger between its fixed-width record and a struct. decode() and encode() use
 * the same offsets and the same table of number fields, so a change to the layout reaches both
 * directions. The reserved tail passes through as raw bytes, and blank_reserved() supplies it for
 * new records and reset accounts.
 */
#include "records/client_ledger.h"

#include <algorithm>

#include "platform/runtime_error.h"

namespace lx::data {
namespace {

constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kResponsibilityOffset = 30;
constexpr std::size_t kFileNumberOffset = 35;
constexpr std::size_t kStatusOffset = 40;
constexpr std::size_t kReservedTextWidth = 10;

// The nine money and hours fields, in file order from offset 41, 8 bytes each.
constexpr std::size_t kFirstNumberOffset = 41;
// The position in this list fixes the place in the file: balance_due, at index 1, lies at 41 + 8 =
// 49. Reordering would misread existing records. The ninth field ends at 113, where the reserved
// bytes begin.
constexpr auto kNumbers = std::to_array<double ClientLedger::*>({
    &ClientLedger::charged_this_period,
    &ClientLedger::balance_due,
    &ClientLedger::last_line,
    &ClientLedger::received_this_period,
    &ClientLedger::total_hours,
    &ClientLedger::total_dollars,
    &ClientLedger::services_dollars,
    &ClientLedger::prepaid_this_period,
    &ClientLedger::prepaid_addon,
});

}  // namespace

std::array<std::uint8_t, ClientLedger::kReservedWidth> ClientLedger::blank_reserved() {
  std::array<std::uint8_t, kReservedWidth> reserved{};
  // Only the ten text bytes become blanks; the other 16 keep the zeros of the initialiser.
  std::fill_n(reserved.begin(), kReservedTextWidth, std::uint8_t{' '});
  return reserved;
}

void ClientLedger::reset_for_new_account() {
  status = "O";
  for (const auto field : kNumbers) this->*field = 0;
  reserved = blank_reserved();
}

ClientLedger ClientLedger::decode(std::span<const std::uint8_t> bytes) {
  // Checked first because the fixed offsets below rely on a full record.
  if (bytes.size() != kLength) throw RuntimeError("Client ledger record of " + std::to_string(bytes.size()) + " bytes");
  ClientLedger record;
  record.ledger_name = get_text(bytes, kNameOffset, kNameWidth);
  record.responsibility = get_text(bytes, kResponsibilityOffset, kResponsibilityWidth);
  record.file_number = get_text(bytes, kFileNumberOffset, kFileNumberWidth);
  record.status = get_text(bytes, kStatusOffset, 1);
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    record.*kNumbers[i] = get_double(bytes, kFirstNumberOffset + 8 * i);
  }
  std::copy_n(bytes.begin() + kReservedOffset, kReservedWidth, record.reserved.begin());
  return record;
}

RecordBytes ClientLedger::encode() const {
  RecordBytes bytes(kLength, 0);
  put_text(bytes, kNameOffset, kNameWidth, ledger_name);
  put_text(bytes, kResponsibilityOffset, kResponsibilityWidth, responsibility);
  put_text(bytes, kFileNumberOffset, kFileNumberWidth, file_number);
  put_text(bytes, kStatusOffset, 1, status);
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    put_double(bytes, kFirstNumberOffset + 8 * i, this->*kNumbers[i]);
  }
  std::copy(reserved.begin(), reserved.end(), bytes.begin() + kReservedOffset);
  return bytes;
}

}  // namespace lx::data
