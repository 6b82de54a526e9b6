/*
 * Describes the four record kinds as constant tables, hands them out as spans, and checks reserved
 * bytes against them. In each table a field starts where the one before it ends, so changing a
 * width means moving every later offset too. The spans point at static tables and stay valid while
 * the program runs.
 */
#include "records/field_layouts.h"

#include <algorithm>
#include <array>

namespace lx::data {
namespace {

using enum FieldKind;

// These offsets and widths repeat the constants in DataLocation, so the two must change together.
constexpr std::array<FieldLayout, 3> kLocation{{
    {"data_drive", 0, 1, Text},
    {"data_path", 1, 35, Text},
    {"reserved", 36, 36, Uninterpreted},
}};

// Two entries share a name, so a name alone does not identify a field; the offset does. The last
// one ends at 56 + 30 = 86.
constexpr std::array<FieldLayout, 12> kRates{{
    {"rate_month", 0, 3, Text},
    {"rate_year", 3, 4, Text},
    {"prof_rate", 7, 4, Single},
    {"spare_rate", 11, 4, Single},
    {"mileage_rate", 15, 4, Single},
    {"markup_percent", 19, 4, Single},
    {"prof_name", 23, 10, Text},
    {"prof_id", 33, 3, Text},
    {"counter", 36, 4, Single},
    {"not interpreted", 40, 12, Uninterpreted},
    {"flag_amount", 52, 4, Single},
    {"not interpreted", 56, 30, Uninterpreted},
}};

constexpr std::array<FieldLayout, 16> kLedger{{
    {"ledger_name", 0, 30, Text},
    {"responsibility", 30, 5, Text},
    {"file_number", 35, 5, Text},
    {"status", 40, 1, Text},
    {"charged_this_period", 41, 8, Double},
    {"balance_due", 49, 8, Double},
    {"last_line", 57, 8, Double},
    {"received_this_period", 65, 8, Double},
    {"total_hours", 73, 8, Double},
    {"total_dollars", 81, 8, Double},
    {"services_dollars", 89, 8, Double},
    {"prepaid_this_period", 97, 8, Double},
    {"prepaid_addon", 105, 8, Double},
    {"reserved text", 113, 10, ReservedBlank},
    {"reserved number", 123, 8, ReservedZero},
    {"reserved number", 131, 8, ReservedZero},
}};

// The array size must match the number of rows: an extra row does not compile, but a missing one
// leaves an empty entry of width 0 at the end.
constexpr std::array<FieldLayout, 15> kEntry{{
    {"file_number", 0, 5, Text},
    {"client_name", 5, 30, Text},
    {"source", 35, 3, Text},
    {"day", 38, 2, Text},
    {"month", 40, 3, Text},
    {"year", 43, 4, Text},
    {"entry_type", 47, 1, Text},
    {"associate", 48, 10, Text},
    {"subject", 58, 30, Text},
    {"hourly_rate", 88, 4, Single},
    {"hours", 92, 4, Single},
    {"reserved", 96, 4, ReservedZero},
    {"amount", 100, 4, Single},
    {"markup_amount", 104, 4, Single},
    {"reserved", 108, 28, ReservedZero},
}};

}  // namespace

std::span<const FieldLayout> location_fields() { return kLocation; }
std::span<const FieldLayout> rate_fields() { return kRates; }
std::span<const FieldLayout> ledger_fields() { return kLedger; }
std::span<const FieldLayout> entry_fields() { return kEntry; }

bool reserved_as_written(const FieldLayout& field, std::span<const std::uint8_t> record) {
  // Other kinds return before the length check, so they pass even when the record is too short to
  // hold them.
  if (field.kind != ReservedBlank && field.kind != ReservedZero) return true;
  // Needed before subspan, which must stay within the record. An entry cut to 128 bytes fails on
  // its last field, since 108 + 28 = 136.
  if (field.offset + field.width > record.size()) return false;
  const std::uint8_t expected = field.kind == ReservedBlank ? ' ' : 0;
  const auto bytes = record.subspan(field.offset, field.width);
  return std::all_of(bytes.begin(), bytes.end(), [expected](std::uint8_t byte) { return byte == expected; });
}

}  // namespace lx::data
