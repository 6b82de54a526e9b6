#pragma once
// The PDF printer's type: DejaVu Sans Mono as fontconfig finds it (Debian's
// fonts-dejavu-core). It has a glyph for every one of the 256 code-page-437
// characters the printouts can hold, box drawing included; the PDF embeds
// just those glyphs, numbered by their code-page-437 byte's order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/truetype_subset.h"

namespace lx::terminal {

inline constexpr std::string_view kPrinterFontFamily = "DejaVu Sans Mono";

class PrinterFont {
 public:
  // `destination` names the printer in the message when the font is missing.
  explicit PrinterFont(std::string_view destination);

  // The embedded font's glyph that prints a code-page-437 byte (NUL prints
  // as a blank; 0, the missing-character box, where the font has none).
  std::uint16_t glyph_of(unsigned char byte) const { return glyph_of_byte_[byte]; }
  // The character each embedded glyph stands for, from glyph 1 on (for the
  // text a reader copies or searches).
  const std::vector<char32_t>& characters() const { return characters_; }
  // The embedded font's file.
  const std::string& embedded() const { return embedded_; }
  // Every glyph's advance, in thousandths of the type size.
  int advance() const { return advance_; }
  // In thousandths of the type size.
  TrueTypeMetrics metrics() const { return metrics_; }

 private:
  std::uint16_t glyph_of_byte_[256] = {};
  std::vector<char32_t> characters_;
  std::string embedded_;
  int advance_ = 600;
  TrueTypeMetrics metrics_;
};

}  // namespace lx::terminal
