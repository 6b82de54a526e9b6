#pragma once
// Where the PDF printer puts each printed line, as the office's 80-column
// dot-matrix printer put it on its paper: 6 lines to the inch from the
// printer's top of form, an 8-inch print line (80 columns at 10 characters to
// the inch, or up to 140 in compressed type), centred across the sheet. A page
// (up to a form feed) longer than the sheet goes on at the top of the next
// sheet, as continuous paper did.

#include <string>
#include <vector>

#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kLineHeight = kPointsPerInch / 6;
// The top of form of a tractor-fed printer: line 1 starts two lines below the
// sheet's edge. The same room is kept at the bottom, clear of the edge a laser
// printer cannot print on.
inline constexpr double kTopMargin = 2 * kLineHeight;
inline constexpr double kBottomMargin = 2 * kLineHeight;
inline constexpr double kPrintLineWidth = 8 * kPointsPerInch;
inline constexpr int kNarrowColumns = 80;
inline constexpr double kNarrowPitch = 10;      // characters to the inch
inline constexpr double kCompressedPitch = 17.5;  // 140 columns in the same 8 inches

struct SheetSize {
  double width;   // points
  double height;  // points
};
SheetSize sheet_size(Paper paper);

// The lines one sheet holds: 66 on A4, 62 on Letter.
int lines_per_sheet(Paper paper);

// Characters to the inch for a run whose widest line has this many columns:
// 10 up to 80 columns, else compressed (narrower still past 140 columns, so
// that every column stays on the print line).
double pitch_for(int widest_columns);

// The top edge of line n (from 1) of a sheet, and the left edge of column c
// (from 1), in points from the sheet's top left corner, shifted as the setup says.
double line_top(int line, const PageSetup& setup);
double column_left(int column, double pitch, const PageSetup& setup);

// A run's printout as the pages its form feeds end (the lines of each, as
// printed) cut into sheets of paper.
using PrintedPage = std::vector<std::string>;
std::vector<PrintedPage> sheets_of(const std::vector<PrintedPage>& pages, int sheet_lines);

// Where line `line` (from 0) of page `page` (from 0) lands once the pages are
// cut into sheets as sheets_of() cuts them: the sheet (from 0) and its line (from 1).
struct SheetLine {
  std::size_t sheet = 0;
  int line = 1;
};
SheetLine sheet_line_of(const std::vector<PrintedPage>& pages, std::size_t page, std::size_t line, int sheet_lines);

}  // namespace lx::terminal
