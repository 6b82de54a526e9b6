/*
 * Checks code page 437 both ways, byte by byte against Unicode and on whole strings against UTF-8.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace lx {
namespace {

TEST(Cp437, EveryByteHasAPrintableGlyphAndComesBack) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string_view glyph = cp437_glyph_utf8(static_cast<std::uint8_t>(byte));
    ASSERT_FALSE(glyph.empty());
    const auto first = static_cast<unsigned char>(glyph[0]);
    EXPECT_TRUE(first >= 0x20 && first != 0x7F) << "byte " << byte << " would reach the terminal raw";
    if (byte == 0 || byte == 32 || byte == 255) continue;  // blanks share their glyphs
    EXPECT_EQ(cp437_from_unicode(cp437_to_unicode(static_cast<std::uint8_t>(byte))), byte) << byte;
  }
}

TEST(Cp437, KnownGlyphs) {
  EXPECT_EQ(cp437_to_utf8("\xc9\xcd\xbb\xb3\xdd\x1b\x19\xb1"), "╔═╗│▌←↓▒");
  // The é has a byte of its own, 0x82; the snowman has none in this code page and becomes a
  // question mark.
  EXPECT_EQ(utf8_to_cp437("╔═╗ é ☃"), "\xc9\xcd\xbb \x82 ?");
}

}  // namespace
}  // namespace lx
