#include "platform/pdf/pdf_page_layout.h"

#include <algorithm>
#include <cmath>

namespace lx::terminal {

SheetSize sheet_size(Paper paper) {
  if (paper == Paper::Letter) return {8.5 * kPointsPerInch, 11 * kPointsPerInch};
  return {210 / 25.4 * kPointsPerInch, 297 / 25.4 * kPointsPerInch};
}

int lines_per_sheet(Paper paper) {
  const double usable = sheet_size(paper).height - kTopMargin - kBottomMargin;
  // A whisker below a whole number of lines still holds that line.
  return static_cast<int>(std::floor(usable / kLineHeight + 1e-9));
}

double pitch_for(int widest_columns) {
  if (widest_columns <= kNarrowColumns) return kNarrowPitch;
  return std::max(kCompressedPitch, widest_columns * kPointsPerInch / kPrintLineWidth);
}

double line_top(int line, const PageSetup& setup) { return kTopMargin + (line - 1) * kLineHeight + setup.offset_down; }

double column_left(int column, double pitch, const PageSetup& setup) {
  const double margin = (sheet_size(setup.paper).width - kPrintLineWidth) / 2;
  return margin + (column - 1) * kPointsPerInch / pitch + setup.offset_right;
}

std::vector<PrintedPage> sheets_of(const std::vector<PrintedPage>& pages, int sheet_lines) {
  std::vector<PrintedPage> sheets;
  for (const PrintedPage& page : pages) {
    if (page.empty()) {
      sheets.emplace_back();  // a form feed at the top of a sheet ejects it blank
      continue;
    }
    for (std::size_t first = 0; first < page.size(); first += static_cast<std::size_t>(sheet_lines)) {
      const std::size_t last = std::min(page.size(), first + static_cast<std::size_t>(sheet_lines));
      sheets.emplace_back(page.begin() + static_cast<std::ptrdiff_t>(first),
                          page.begin() + static_cast<std::ptrdiff_t>(last));
    }
  }
  return sheets;
}

SheetLine sheet_line_of(const std::vector<PrintedPage>& pages, std::size_t page, std::size_t line, int sheet_lines) {
  const auto per_sheet = static_cast<std::size_t>(sheet_lines);
  std::size_t sheet = 0;
  for (std::size_t p = 0; p < page && p < pages.size(); ++p) {
    sheet += pages[p].empty() ? 1 : (pages[p].size() + per_sheet - 1) / per_sheet;
  }
  return {sheet + line / per_sheet, static_cast<int>(line % per_sheet) + 1};
}

}  // namespace lx::terminal
