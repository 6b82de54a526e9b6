#pragma once
// The 25 x 80 text page the programs draw on: a code-page-437 character and an
// attribute byte per cell, plus the console state that text output uses.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lx {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenPage {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  static bool contains(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

  // Rows and columns from 1. Reading outside the page gives a blank; writing
  // outside it is dropped, so no caller can index past the page.
  Cell cell(int row, int col) const;
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  // Characters written on from the cell at `offset` (0 for row 1, column 1;
  // a text runs on into the next row), all in `attr`; cells outside the page
  // are dropped.
  void put_run(long offset, std::string_view text, std::uint8_t attr);

  // The characters of one row as code-page-437 bytes (80 of them).
  std::string row_text(int row) const;
  // Characters of a row from a column, `length` of them (for tests and dumps).
  std::string text_at(int row, int col, int length) const;
  std::uint8_t attr_at(int row, int col) const { return cell(row, col).attr; }

  void fill(std::uint8_t ch, std::uint8_t attr);
  // Moves rows 2..25 up one and blanks row 25 in `attr`.
  void scroll_up(std::uint8_t attr);

  // The whole page as UTF-8 lines, for failure dumps.
  std::string dump() const;

  // Console state (text output of the run-time): the cursor and the colours.
  int cursor_row = 1;
  int cursor_col = 1;
  int foreground = 7;  // 0-31, 16-31 blinking
  int background = 0;  // 0-15
  // Bit 7 of an attribute: blink while true, bright background while false.
  bool blink_enabled = true;
  // The operator types here: the terminal shows its own cursor at the console cursor.
  bool typing_cursor = false;

  // Attribute the console writes with for its current colours.
  std::uint8_t console_attr() const;

 private:
  std::array<Cell, kRows * kCols> cells_{};
};

}  // namespace lx
