#pragma once
// Every field of the four data files as a table: its name, offset, width and
// kind. For the programs that show or check a record field by field without
// knowing its file (the office's file tool), in file order, with the
// reserved and uninterpreted bytes included so that every byte is covered.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lx::data {

enum class FieldKind {
  Text,           // fixed-width code-page-437 text
  Single,         // 4-byte IEEE single, little-endian
  Double,         // 8-byte IEEE double, little-endian
  ReservedBlank,  // reserved text: blanks when written by the suite
  ReservedZero,   // reserved bytes or number: zero bytes when written by the suite
  Uninterpreted,  // read and written back, meaning nothing: may hold anything
};

struct FieldLayout {
  std::string_view name;
  std::size_t offset;
  std::size_t width;
  FieldKind kind;
};

// LXDRIVE.DAT record 1 (72 bytes as the setup writes it).
std::span<const FieldLayout> location_fields();
// LXSCHED.DAT, any record (86 bytes).
std::span<const FieldLayout> rate_fields();
// LXACCTS.DAT (139 bytes).
std::span<const FieldLayout> ledger_fields();
// LXENTRY.DAT (136 bytes).
std::span<const FieldLayout> entry_fields();

// True when the field's bytes are what the suite writes there: blanks for a
// ReservedBlank field, zero bytes for a ReservedZero one; always true for
// the other kinds.
bool reserved_as_written(const FieldLayout& field, std::span<const std::uint8_t> record);

}  // namespace lx::data
