#include "platform/pdf/pdf_document.h"

#include <algorithm>

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/cp437.h"

namespace lx::terminal {
namespace {

// The type height of compressed print: narrower than 10-pitch type, the same
// height would make it hard to read; this keeps box lines nearly joined.
constexpr double kCompressedTypeHeight = 10;

struct Output {
  int fd;
  int error = 0;
};

cairo_status_t write_to(void* closure, const unsigned char* data, unsigned int length) {
  auto& output = *static_cast<Output*>(closure);
  while (length > 0) {
    const ssize_t written = ::write(output.fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      output.error = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// 10 pitch is set like typewriter type, as wide as high; compressed type only
// narrower.
void set_type(cairo_t* context, const PrinterFont& font, double pitch) {
  const double width = kPointsPerInch / pitch / font.advance_per_size();
  const double height = pitch <= kNarrowPitch ? width : kCompressedTypeHeight;
  cairo_set_font_face(context, font.face());
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, width, height);
  cairo_set_font_matrix(context, &size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

void draw_line(cairo_t* context, std::string_view line, double baseline, const PdfDocument& document) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.remove_suffix(1);
  if (line.empty()) return;
  const std::string text = cp437_to_utf8(line);
  cairo_scaled_font_t* font = cairo_get_scaled_font(context);
  cairo_glyph_t* glyphs = nullptr;
  int glyph_count = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, baseline, text.data(), static_cast<int>(text.size()), &glyphs,
                                       &glyph_count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  // Every character on its column, whatever the type's own advance rounds to.
  for (int i = 0; i < glyph_count; ++i) glyphs[i].x = column_left(i + 1, document.pitch, document.setup);
  // One cluster for the whole line: its text goes with the glyphs as it is,
  // runs of blanks and all, which a reader would otherwise guess from the gaps.
  const cairo_text_cluster_t whole_line{static_cast<int>(text.size()), glyph_count};
  cairo_show_text_glyphs(context, text.data(), static_cast<int>(text.size()), glyphs, glyph_count, &whole_line, 1,
                         cairo_text_cluster_flags_t{});
  cairo_glyph_free(glyphs);
}

// A bar of a chart, filled in grey within its line's sixth of an inch.
void draw_bar(cairo_t* context, const SheetBar& bar, const PdfDocument& document) {
  const double left = column_left(bar.column, document.pitch, document.setup);
  const double room = column_left(bar.column + bar.columns, document.pitch, document.setup) - left;
  const double share = std::clamp(bar.share, 0.0, 1.0);
  if (share <= 0 || room <= 0) return;
  const double top = line_top(bar.where.line, document.setup);
  cairo_save(context);
  cairo_set_source_rgb(context, 0.45, 0.45, 0.45);
  cairo_rectangle(context, left, top + kLineHeight * 0.15, room * share, kLineHeight * 0.7);
  cairo_fill(context);
  cairo_restore(context);
}

}  // namespace

std::optional<std::string> write_pdf(int fd, const PdfDocument& document, const PrinterFont& font) {
  Output output{fd};
  const SheetSize size = sheet_size(document.setup.paper);
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_pdf_surface_create_for_stream(write_to, &output, size.width, size.height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
  {
    std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
    set_type(context.get(), font, document.pitch);
    cairo_font_extents_t extents{};
    cairo_font_extents(context.get(), &extents);
    // The type stands in the middle of its line's sixth of an inch.
    const double baseline_in_line = (kLineHeight - extents.ascent - extents.descent) / 2 + extents.ascent;
    for (std::size_t s = 0; s < document.sheets.size(); ++s) {
      const PrintedPage& sheet = document.sheets[s];
      for (std::size_t n = 0; n < sheet.size(); ++n) {
        const double top = line_top(static_cast<int>(n) + 1, document.setup);
        draw_line(context.get(), sheet[n], top + baseline_in_line, document);
      }
      for (const SheetBar& bar : document.bars) {
        if (bar.where.sheet == s) draw_bar(context.get(), bar, document);
      }
      cairo_show_page(context.get());
    }
  }
  cairo_surface_finish(surface.get());
  if (output.error != 0) return std::string(std::strerror(output.error));
  const cairo_status_t status = cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) return std::string(cairo_status_to_string(status));
  return std::nullopt;
}

}  // namespace lx::terminal
