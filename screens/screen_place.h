#pragma once
// The five places a dialog can be asked for by number ("0" to "4"), and the
// reading of a position text "RR:CC", shared by the message boxes and the
// calendar.

#include <string_view>

namespace lx {

struct ScreenPoint {
  int row;
  int col;
};

// "0" to "4" pick the middle, top left, top right, bottom right or bottom left
// centre point; any other number (after rounding) counts as "0".
ScreenPoint numbered_place(std::string_view position);

// True when the position text gives an explicit row and column.
bool is_explicit_place(std::string_view position);
// For "RR:CC": the value of its first two and of its last two characters.
ScreenPoint explicit_place(std::string_view position);

}  // namespace lx
