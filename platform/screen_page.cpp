/*
 * Keeps the page row after row in one flat array. Single cells are range-checked, a run is clipped
 * to the array, and the text and dump functions read through cell(), so blanks stand in for
 * columns past the edge.
 */
#include "platform/screen_page.h"

#include "platform/cp437.h"

#include <algorithm>

namespace lx {
namespace {
// Does no check itself: row 1, column 1 gives 0 and row 25, column 80 gives 1999.
constexpr std::size_t index_of(int row, int col) {
  return static_cast<std::size_t>((row - 1) * ScreenPage::kCols + (col - 1));
}
}  // namespace

Cell ScreenPage::cell(int row, int col) const {
  if (!contains(row, col)) return Cell{};
  return cells_[index_of(row, col)];
}

void ScreenPage::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!contains(row, col)) return;
  cells_[index_of(row, col)] = Cell{ch, attr};
}

void ScreenPage::put_run(long offset, std::string_view text, std::uint8_t attr) {
  constexpr long kCells = static_cast<long>(kRows) * kCols;
  long first = 0;
  if (offset < 0) first = -offset;
  // Offset -3 starts at the fourth character; offset 1998 leaves room for two. An offset past the
  // page makes this negative and the loop does not run.
  const long last = std::min(static_cast<long>(text.size()), kCells - offset);
  for (long i = first; i < last; ++i) {
    cells_[static_cast<std::size_t>(offset + i)] = Cell{static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attr};
  }
}

std::string ScreenPage::row_text(int row) const { return text_at(row, 1, kCols); }

std::string ScreenPage::text_at(int row, int col, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) out += static_cast<char>(cell(row, col + i).ch);
  return out;
}

void ScreenPage::fill(std::uint8_t ch, std::uint8_t attr) { cells_.fill(Cell{ch, attr}); }

void ScreenPage::scroll_up(std::uint8_t attr) {
  // Goes from the top down, so a row is copied up before it is overwritten.
  for (int row = 1; row < kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) cells_[index_of(row, col)] = cells_[index_of(row + 1, col)];
  }
  for (int col = 1; col <= kCols; ++col) cells_[index_of(kRows, col)] = Cell{' ', attr};
}

std::string ScreenPage::dump() const {
  std::string out = "      1234567890123456789012345678901234567890123456789012345678901234567890123456789 0\n";
  for (int row = 1; row <= kRows; ++row) {
    std::string number = std::to_string(row);
    out += std::string(4 - number.size(), ' ') + number + " |" + cp437_to_utf8(row_text(row)) + "|\n";
  }
  out += "cursor at row " + std::to_string(cursor_row) + ", column " + std::to_string(cursor_col) + "\n";
  return out;
}

std::uint8_t ScreenPage::console_attr() const {
  // Blinking and a bright background share bit 7: foreground 20 on background 1 gives 0x94.
  int attr = (foreground & 15) | ((background & 7) << 4);
  if (foreground >= 16 || background >= 8) attr |= 0x80;
  return static_cast<std::uint8_t>(attr);
}

}  // namespace lx
