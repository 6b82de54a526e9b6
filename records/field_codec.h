#pragma once
// Field-by-field encoding of the fixed records: little-endian IEEE singles and
// doubles and fixed-width code-page-437 texts at explicit offsets. Nothing here
// packs or copies whole structs, so the bytes on disk never depend on the
// compiler's layout.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lx::data {

// The bytes of one record as stored on disk.
using RecordBytes = std::vector<std::uint8_t>;

// The `width` bytes at `offset` as a text, exactly as stored: trailing blanks
// and zero bytes are kept (a field never written reads as zero bytes).
std::string get_text(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width);
// The same text put into `into`, which keeps its room for the next one.
void get_text_into(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width, std::string& into);
// Stores `text` left-aligned in `width` bytes, padded with blanks, cut when longer.
void put_text(std::span<std::uint8_t> record, std::size_t offset, std::size_t width, std::string_view text);

float get_single(std::span<const std::uint8_t> record, std::size_t offset);
void put_single(std::span<std::uint8_t> record, std::size_t offset, float value);
double get_double(std::span<const std::uint8_t> record, std::size_t offset);
void put_double(std::span<std::uint8_t> record, std::size_t offset, double value);
// A 4-byte little-endian whole number (the safekeeping files' counts and checksums).
std::uint32_t get_u32(std::span<const std::uint8_t> record, std::size_t offset);
void put_u32(std::span<std::uint8_t> record, std::size_t offset, std::uint32_t value);

// A stored text without its trailing blanks (what the programs compare and show).
std::string trim_trailing_blanks(std::string_view text);
// A text without the blanks, tabs, zero bytes and carriage returns around it
// (a stored date's parts, a history line, a cell of an imported file).
std::string_view trimmed(std::string_view text);

}  // namespace lx::data
