#pragma once
// Draws a printout's sheets as a PDF with cairo: each line in the printer's
// monospaced type at its row and columns, the font embedded, and each line's
// text attached whole (blanks included), so that a reader selecting or
// searching it, or `pdftotext -layout`, gets the printed line back.

#include <optional>
#include <string>
#include <vector>

#include "platform/pdf/pdf_font.h"
#include "platform/pdf/pdf_page_layout.h"
#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

// A bar drawn on a sheet, over the room its line left blank for it.
struct SheetBar {
  SheetLine where;
  int column = 1;  // the room's first column, from 1
  int columns = 0;
  double share = 0;  // of the room, 0 to 1
};

struct PdfDocument {
  const std::vector<PrintedPage>& sheets;  // code-page-437 lines, one list a sheet
  PageSetup setup;
  double pitch;       // characters to the inch
  std::string title;  // the document's title in its properties
  std::vector<SheetBar> bars = {};
};

// Writes the PDF to `fd` from where it stands. Empty when it was written
// whole, else why not (the error of the failed write, or cairo's own).
std::optional<std::string> write_pdf(int fd, const PdfDocument& document, const PrinterFont& font);

}  // namespace lx::terminal
