#pragma once
// Where the PDF printer puts each printed line, as the office's dot-matrix
// printer put it on its paper: 6 lines to the inch from the printer's top of
// form, the print line at most 8 inches and centred across the sheet, in the
// printer's pitches: 10 characters to the inch up to 80 columns, 12 up to 96
// (an 8-inch line each), condensed 17.1 beyond. Nothing is printed nearer
// than a quarter inch to an edge of the sheet, where an office laser printer
// cannot print: where the line is wider than that leaves (80 columns at 10
// on A4), the type is narrowed to fit. A page (up to a form feed) longer
// than the sheet goes on at the top of the next sheet, as continuous paper did.

#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;
inline constexpr double kLineHeight = kPointsPerInch / 6;
// The top of form of a tractor-fed printer: line 1 starts two lines below the
// sheet's edge. The same room is kept at the bottom.
inline constexpr double kTopMargin = 2 * kLineHeight;
inline constexpr double kBottomMargin = 2 * kLineHeight;
// The least room a laser printer leaves unprinted at each edge.
inline constexpr double kUnprintableEdge = kPointsPerInch / 4;
inline constexpr double kWidestPrintLine = 8 * kPointsPerInch;
inline constexpr double kPica = 10;       // characters to the inch
inline constexpr double kElite = 12;
inline constexpr double kCondensed = 17.1;
inline constexpr int kPicaColumns = 80;
inline constexpr int kEliteColumns = 96;
// The widest line a printout may announce (a printer's 140-column width).
inline constexpr int kWidestColumns = 140;

struct SheetSize {
  double width;   // points
  double height;  // points
};
SheetSize sheet_size(Paper paper);

// The lines one sheet holds: 66 on A4, 62 on Letter.
int lines_per_sheet(Paper paper);

// The pitch the printer's switches gave a printout of this many columns.
double pitch_for(int columns);

// The print line's width on the paper: 8 inches, or less where the sheet
// leaves less between its quarter-inch edges.
double print_line_width(Paper paper);

// How one printout is set on its sheets.
struct TypeSetting {
  double pitch = kPica;      // characters to the inch, as chosen
  double column_width = 0;   // points: the pitch's, or narrower to fit
  double type_height = 12;   // points
};
// For a printout announced with `columns` whose sheet's widest line has
// `widest` (more, when a line outgrows what was announced).
TypeSetting type_setting(int columns, int widest, Paper paper);

// The top edge of line n (from 1) of a sheet, and the left edge of column c
// (from 1), in points from the sheet's top left corner, shifted as the setup says.
double line_top(int line, const PageSetup& setup);
double column_left(int column, const TypeSetting& type, const PageSetup& setup);

}  // namespace lx::terminal
