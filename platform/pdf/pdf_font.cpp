#include "platform/pdf/pdf_font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/runtime_error.h"

namespace lx::terminal {
namespace {

FcPattern* matching_font(std::string_view destination) {
  const std::string family(kPrinterFontFamily);
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  // fontconfig offers some other font when the family is not there; another
  // font's widths and glyphs would not keep the columns.
  FcChar8* found = nullptr;
  if (match == nullptr || FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
      family != reinterpret_cast<const char*>(found)) {
    if (match != nullptr) FcPatternDestroy(match);
    throw RuntimeError("Printer " + std::string(destination) + ": the font " + family +
                       " is not installed (Debian: apt-get install fonts-dejavu-core)");
  }
  return match;
}

double measured_advance(cairo_font_face_t* face) {
  cairo_matrix_t size;
  cairo_matrix_init_identity(&size);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
  cairo_text_extents_t extents{};
  cairo_scaled_font_text_extents(font, "0", &extents);
  cairo_scaled_font_destroy(font);
  cairo_font_options_destroy(options);
  return extents.x_advance;
}

}  // namespace

PrinterFont::PrinterFont(std::string_view destination)
    : match_(matching_font(destination)), face_(cairo_ft_font_face_create_for_pattern(match_)) {
  if (cairo_font_face_status(face_) != CAIRO_STATUS_SUCCESS) {
    const std::string reason = cairo_status_to_string(cairo_font_face_status(face_));
    cairo_font_face_destroy(face_);
    FcPatternDestroy(match_);
    throw RuntimeError("Printer " + std::string(destination) + ": cannot load the font " +
                       std::string(kPrinterFontFamily) + " (" + reason + ")");
  }
  const double advance = measured_advance(face_);
  if (advance > 0) advance_per_size_ = advance;
}

PrinterFont::~PrinterFont() {
  cairo_font_face_destroy(face_);
  FcPatternDestroy(match_);
}

bool PrinterFont::has_glyph(char32_t code_point) const {
  FcCharSet* characters = nullptr;
  if (FcPatternGetCharSet(match_, FC_CHARSET, 0, &characters) != FcResultMatch) return false;
  return FcCharSetHasChar(characters, static_cast<FcChar32>(code_point)) != 0;
}

}  // namespace lx::terminal
