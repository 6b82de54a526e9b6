/*
 * Works out in points where a printout's lines and columns fall on its sheet: the announced
 * columns choose the pitch, type_setting narrows the columns where the paper needs it, and
 * line_top and column_left add the margins and the setup's shift.
 */
#include "platform/pdf/pdf_page_layout.h"

#include <algorithm>
#include <cmath>

namespace lx::terminal {

SheetSize sheet_size(Paper paper) {
  if (paper == Paper::Letter) return {8.5 * kPointsPerInch, 11 * kPointsPerInch};
  return {210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};
}

int lines_per_sheet(Paper paper) {
  const double usable = sheet_size(paper).height - kTopMargin - kBottomMargin;
  // A whisker below a whole number of lines still holds that line.
  return static_cast<int>(std::floor(usable / kLineHeight + 1e-9));
}

double pitch_for(int columns) {
  if (columns <= kPicaColumns) return kPica;
  if (columns <= kEliteColumns) return kElite;
  return kCondensed;
}

double print_line_width(Paper paper) {
  return std::min(kWidestPrintLine, sheet_size(paper).width - 2 * kUnprintableEdge);
}

TypeSetting type_setting(int columns, int widest, Paper paper) {
  TypeSetting type;
  type.pitch = pitch_for(columns);
  // Condensed type is narrower, not lower: the elite type's height.
  type.type_height = kPointsPerInch / std::min(type.pitch, kElite) / 0.6;
  // The 1 keeps a printout of no columns from dividing by zero.
  const int fitted = std::max({columns, widest, 1});
  // For 80 columns on A4 the pitch asks 7.2 points a column, but the 559.3-point print line leaves
  // 6.99, so the narrower one wins.
  type.column_width = std::min(kPointsPerInch / type.pitch, print_line_width(paper) / fitted);
  return type;
}

double line_top(int line, const PageSetup& setup) { return kTopMargin + (line - 1) * kLineHeight + setup.offset_down; }

double column_left(int column, const TypeSetting& type, const PageSetup& setup) {
  const double margin = (sheet_size(setup.paper).width - print_line_width(setup.paper)) / 2;
  return margin + (column - 1) * type.column_width + setup.offset_right;
}

}  // namespace lx::terminal
