/*
 * Finds the printer font through fontconfig, cuts it down to the glyphs of code page 437 and turns
 * its measures into thousandths of an em, the unit of PDF font dictionaries. All of it happens in
 * the PrinterFont constructor, which throws RuntimeError when the font is missing or cannot be
 * loaded. The new glyph numbers, characters_ and the embedded subset share one order, which the
 * PDF's character map depends on.
 */
#include "platform/pdf/pdf_font.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace lx::terminal {
namespace {

[[noreturn]] void font_failure(std::string_view destination, const std::string& what) {
  throw RuntimeError("Printer " + std::string(destination) + ": " + what);
}

// The font file fontconfig gives for the family, which must be the family
// itself: another font's widths and glyphs would not keep the columns.
std::string font_file(std::string_view destination) {
  const std::string family(kPrinterFontFamily);
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions have to be made before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  FcChar8* found = nullptr;
  FcChar8* file = nullptr;
  std::string path;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
      family == reinterpret_cast<const char*>(found) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The string belongs to `match`, so it is copied before the pattern is destroyed.
    path = reinterpret_cast<const char*>(file);
  }
  if (match != nullptr) FcPatternDestroy(match);
  // The font caches fontconfig loaded are not needed again: a long run
  // should not carry them.
  FcFini();
  if (path.empty()) {
    font_failure(destination, "the font " + family + " is not installed (Debian: apt-get install fonts-dejavu-core)");
  }
  return path;
}

// The destination serves only to name the printer in a failure's message.
TrueTypeFont loaded(std::string_view destination) {
  const std::string path = font_file(destination);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string error = in ? "" : "cannot be read";
  std::optional<TrueTypeFont> font;
  if (in) font = TrueTypeFont::parse(bytes.str(), error);
  if (!font) font_failure(destination, "cannot load the font " + path + " (" + error + ")");
  return std::move(*font);
}

// With 2048 units to the em, 1233 units give 602.05, rounded to 602.
int thousandths(int units, int units_per_em) {
  return static_cast<int>(std::lround(units * 1000.0 / units_per_em));
}

}  // namespace

PrinterFont::PrinterFont(std::string_view destination) {
  // The whole font is needed only until its glyphs are taken out.
  const TrueTypeFont font = loaded(destination);
  std::vector<std::uint16_t> wanted;
  std::map<std::uint16_t, std::uint16_t> embedded_glyph{{0, 0}};
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t character = cp437_to_unicode(static_cast<std::uint8_t>(byte));
    const std::uint16_t glyph = font.glyph_of(character);
    // Numbers follow the order of `wanted`, from 1, and fit in a byte as there are at most 255.
    // Bytes with the same glyph share its number, and characters_ keeps the first one's character.
    // Glyph 0 is in the map beforehand, so a character that gets it adds nothing.
    const auto [at, added] = embedded_glyph.emplace(glyph, static_cast<std::uint16_t>(wanted.size() + 1));
    if (added) {
      wanted.push_back(glyph);
      characters_.push_back(character);
    }
    glyph_of_byte_[byte] = at->second;
  }
  // Byte 0 prints as a blank. This has to follow the loop, which fills in the space's entry.
  glyph_of_byte_[0] = glyph_of_byte_[static_cast<unsigned char>(' ')];
  embedded_ = font.subset(wanted);
  const TrueTypeMetrics& units = font.metrics();
  const int em = units.units_per_em;
  // In a fixed-pitch font the digit's advance stands for every glyph's.
  advance_ = thousandths(font.advance_of(font.glyph_of(U'0')), em);
  metrics_ = {1000,
              thousandths(units.ascender, em),
              thousandths(units.descender, em),
              thousandths(units.cap_height, em),
              thousandths(units.x_min, em),
              thousandths(units.y_min, em),
              thousandths(units.x_max, em),
              thousandths(units.y_max, em)};
}

}  // namespace lx::terminal
