/*
 * Counts UTF-8 characters by their first bytes, and pads or cuts on that count so that accented
 * text lines up.
 */
#include "reports/text_columns.h"

namespace lx {
namespace {

bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }

}  // namespace

std::size_t shown_columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) columns += starts_character(c) ? 1 : 0;
  return columns;
}

std::string left_in(std::string_view text, std::size_t width) {
  std::size_t columns = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    if (starts_character(text[end])) {
      // Stops only where a further character starts, so the last one kept has all its bytes and
      // `width - columns` cannot go below zero.
      if (columns == width) break;
      ++columns;
    }
    ++end;
  }
  return std::string(text.substr(0, end)) + std::string(width - columns, ' ');
}

std::string right_in(std::string_view text, std::size_t width) {
  const std::size_t columns = shown_columns(text);
  return (columns < width ? std::string(width - columns, ' ') : std::string()) + std::string(text);
}

}  // namespace lx
