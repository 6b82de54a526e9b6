#pragma once
// One printout as a PDF, drawn a sheet at a time as the printout fills it:
// each line in the printer's monospaced type at its row and columns (the
// embedded font's glyph advance is the pitch), the text a reader copies,
// searches or gets from `pdftotext -layout` the printed line, blanks
// included. After each sheet the file is a whole PDF of the sheets so far
// (pdf_file.h), so that a run that stops part-way leaves them readable.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/pdf/pdf_file.h"
#include "platform/pdf/pdf_font.h"
#include "platform/pdf/pdf_page_layout.h"
#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

// A bar drawn on a sheet, over the room its line left blank for it.
struct SheetBar {
  int line = 1;    // of the sheet, from 1
  int column = 1;  // the room's first column, from 1
  int columns = 0;
  double share = 0;  // of the room, 0 to 1
};

struct Sheet {
  std::vector<std::string> lines;  // code-page-437 bytes, without line ends
  std::vector<SheetBar> bars;
};

class PdfDocument {
 public:
  // Writes to `fd` (an empty file, not owned). `columns`: the printout's
  // widest line as announced, which sets the pitch; `title` (UTF-8) goes in
  // the document's properties.
  PdfDocument(int fd, const PrinterFont& font, const PageSetup& setup, int columns, std::string title);

  // Draws the sheet as the next page, or, `again`, in place of the last one
  // (a sheet drawn before it was full). Empty when the file holds it, else
  // why not: the file then holds the sheets before it.
  std::optional<std::string> draw(const Sheet& sheet, bool again);
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  void put_font();
  std::string content_of(const Sheet& sheet) const;

  PdfFile file_;
  const PrinterFont& font_;
  PageSetup setup_;
  int columns_;
  std::string title_;
  // The objects every update refers to.
  int catalog_ = 0, page_tree_ = 0, info_ = 0, font_object_ = 0;
  // Each page's object and its content's; the page tree's leaves, a few
  // dozen pages each, so that an update rewrites only the last.
  struct Page {
    int object;
    int content;
  };
  std::vector<Page> pages_;
  std::vector<int> leaves_;
  // Each code-page-437 byte's character (UTF-16, in hex) and its glyph's code.
  std::array<std::array<char, 4>, 256> character_hex_{};
  std::array<char, 256> glyph_code_{};
  mutable std::string codes_;  // a line's glyph codes; its room kept from line to line
};

}  // namespace lx::terminal
