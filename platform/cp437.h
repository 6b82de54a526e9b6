#pragma once
// Code page 437: every one of the 256 bytes as its glyph, both ways.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lx {

// The glyph of a byte as UTF-8 (bytes 0-31 and 127 give their PC glyphs; 0 a blank).
std::string_view cp437_glyph_utf8(std::uint8_t byte);
char32_t cp437_to_unicode(std::uint8_t byte);
// The byte whose glyph is this code point, when code page 437 has it.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point);
// A whole text of code-page-437 bytes as UTF-8.
std::string cp437_to_utf8(std::string_view text);
// The same, added to the end of `out`.
void append_cp437_as_utf8(std::string& out, std::string_view text);
// A UTF-8 text as code-page-437 bytes; characters it lacks become '?'.
std::string utf8_to_cp437(std::string_view text);

}  // namespace lx
