#pragma once
// MAKEWIND: one framed, filled window drawn straight into the page, every
// screen of the suite being built from such windows laid over each other.

#include <cstdint>
#include <string_view>
#include <vector>

namespace lx {

class Host;

// The screen attribute a window writes with: the low eight bits of
// (background mod 8) x 16 + colour. The colour is added in full, so colours
// of 16 and more reach the background bits and bit 7.
int window_attribute(int colour, int background);

// Draws the window whose interior is rows top..bottom and columns left..right;
// the frame lies one cell outside it. frame_style 0 (blanks), 1 (single),
// 2 (double), 3 (double sides, single edges), 4 (single sides, double edges);
// other styles draw as 0. A non-zero `grow` makes the window grow from its
// centre (and have no shadow); a non-zero `shadow` draws a black shadow first.
// `grow` is always 0 on return and `shadow` is 0 whenever a shadow was drawn
// or the window grew. The title is shown as "[title]" in the top line when it
// fits. `interior_fill` is the character the interior is cleared with (a
// backdrop may want 221 or 177 instead of blanks). Cells outside the page are
// clipped, never wrapped into the next row.
void MAKEWIND(Host& host, int top, int left, int bottom, int right, int frame_style, int colour,
              int background, int& grow, int& shadow, std::string_view title,
              std::uint8_t interior_fill = ' ');

// The interiors a growing window is drawn with, in order, the last being the
// requested one (a window asked with its sides the wrong way round stops
// growing once nothing moves).
struct WindowRect {
  int top, left, bottom, right;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
std::vector<WindowRect> growth_rectangles(WindowRect wanted);

// A window given by its nine values, as the screens list them. A window
// drawn more than once, or whose numbers do not explain themselves, is a
// named value with named fields:
//   constexpr WindowSpec kNoticeWindow{.top = 10, .left = 10, .bottom = 14, .right = 70,
//                                      .frame_style = 2, .colour = 12, .background = 4, .shadow = 1};
struct WindowSpec {
  int top, left, bottom, right;  // the interior; the frame lies one cell outside
  int frame_style;               // as MAKEWIND's
  int colour, background;
  int grow = 0;    // non-zero: grows from its centre
  int shadow = 0;  // non-zero: a black shadow first
};
void draw_window(Host& host, WindowSpec window, std::string_view title = {},
                 std::uint8_t interior_fill = ' ');

}  // namespace lx
