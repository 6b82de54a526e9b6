#pragma once
// The PDF printer's type: DejaVu Sans Mono as fontconfig finds it (Debian's
// fonts-dejavu-core). It has a glyph for every one of the 256 code-page-437
// characters the printouts can hold, box drawing included.

#include <string_view>

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _FcPattern FcPattern;

namespace lx::terminal {

inline constexpr std::string_view kPrinterFontFamily = "DejaVu Sans Mono";

class PrinterFont {
 public:
  // `destination` names the printer in the message when the font is missing.
  explicit PrinterFont(std::string_view destination);
  ~PrinterFont();
  PrinterFont(const PrinterFont&) = delete;
  PrinterFont& operator=(const PrinterFont&) = delete;

  cairo_font_face_t* face() const { return face_; }
  // The advance of every character, as a share of the type size.
  double advance_per_size() const { return advance_per_size_; }
  bool has_glyph(char32_t code_point) const;

 private:
  FcPattern* match_ = nullptr;
  cairo_font_face_t* face_ = nullptr;
  double advance_per_size_ = 0.6;
};

}  // namespace lx::terminal
