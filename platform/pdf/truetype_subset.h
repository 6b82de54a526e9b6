#pragma once
// The few glyphs of a TrueType font that a PDF embeds: read the font's
// character map and metrics, and write a font of only the wanted glyphs
// (and the parts they are built of), renumbered from 1 in the order asked,
// glyph 0 kept as the missing-character box. Its hinting is kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx::terminal {

struct TrueTypeMetrics {
  int units_per_em = 1000;
  int ascender = 0;   // font units, above the baseline
  int descender = 0;  // font units, negative below it
  int cap_height = 0;
  int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

class TrueTypeFont {
 public:
  // The font file's bytes; empty when it is not a TrueType font this reads
  // (then why not, in `error`).
  static std::optional<TrueTypeFont> parse(std::string bytes, std::string& error);

  // The glyph of a character (0 when the font has none).
  std::uint16_t glyph_of(char32_t code_point) const;
  // A glyph's advance in font units.
  int advance_of(std::uint16_t glyph) const;
  const TrueTypeMetrics& metrics() const { return metrics_; }

  // A font holding glyph 0 and `glyphs` as glyphs 1, 2, ... in that order.
  std::string subset(const std::vector<std::uint16_t>& glyphs) const;

 private:
  struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  std::optional<std::string_view> table(std::string_view tag) const;
  std::string_view glyph_data(std::uint16_t glyph) const;

  std::string bytes_;
  std::vector<std::pair<std::string, Table>> tables_;
  TrueTypeMetrics metrics_;
  int glyph_count_ = 0;
  int long_metrics_ = 0;  // hhea's numberOfHMetrics
  bool long_offsets_ = false;
  std::uint32_t cmap_offset_ = 0;  // the format 4 subtable for Unicode, from the file's start
};

}  // namespace lx::terminal
