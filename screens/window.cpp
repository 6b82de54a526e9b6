/*
 * Builds a window as three strings (top line, interior line, bottom line) and writes them row by
 * row through video_write_clipped. MAKEWIND draws it once, or draws the rectangles of
 * growth_rectangles one over another. The grow and shadow switches are the caller's own variables,
 * cleared along the way.
 */
#include "screens/window.h"

#include <algorithm>
#include <array>
#include <string>

#include "screens/video.h"
#include "platform/host.h"

namespace lx {
namespace {

struct FrameChars {
  std::uint8_t top_left, edge, top_right, side, bottom_left, bottom_right;
};

// Row n belongs to frame_style n, so the order must stay; draw_rect takes row 0 for styles outside
// 1 to 4, a range a new row would need widened.
constexpr std::array<FrameChars, 5> kFrames{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 196, 191, 179, 192, 217},
    {201, 205, 187, 186, 200, 188},
    {214, 196, 183, 186, 211, 189},
    {213, 205, 184, 179, 212, 190},
}};

using Rect = WindowRect;

struct WindowLook {
  int style;
  int attr;
  std::uint8_t interior_fill;
  std::string_view title;
};

void draw_rect(Host& host, const Rect& rect, const WindowLook& look, int& shadow) {
  const int interior_width = std::max(0, rect.right - rect.left + 1);
  const auto w = static_cast<std::size_t>(interior_width);
  const bool framed = look.style >= 1 && look.style <= 4;
  const FrameChars& frame = kFrames[framed ? static_cast<std::size_t>(look.style) : 0];

  std::string top_line;
  top_line += static_cast<char>(frame.top_left);
  top_line.append(w, static_cast<char>(frame.edge));
  top_line += static_cast<char>(frame.top_right);
  std::string middle_line;
  middle_line += static_cast<char>(frame.side);
  middle_line.append(w, static_cast<char>(look.interior_fill));
  middle_line += static_cast<char>(frame.side);
  std::string bottom_line;
  bottom_line += static_cast<char>(frame.bottom_left);
  bottom_line.append(w, static_cast<char>(frame.edge));
  bottom_line += static_cast<char>(frame.bottom_right);

  const std::size_t line_length = top_line.size();
  // The 5 covers two brackets, two corners and one edge cell at least. For a 5-character title in
  // a 20-cell line p is 10 - 3 = 7, counted from 1, so "[" goes to index 6.
  if (!look.title.empty() && look.title.size() + 5 <= line_length) {
    const int p = round_even(static_cast<double>(line_length) / 2.0 -
                             static_cast<double>(look.title.size() + 1) / 2.0);
    const std::string bracketed = "[" + std::string(look.title) + "]";
    const auto start = static_cast<std::size_t>(std::max(p, 1) - 1);
    top_line.replace(start, std::min(bracketed.size(), line_length - start), bracketed, 0,
                     std::min(bracketed.size(), line_length - start));
  }

  // Comes before the frame, which then covers part of it: the band spans left - 3 to right - 1 and
  // reaches row bottom + 2, so two columns at the left and one row below stay visible.
  if (shadow != 0) {
    const std::string band(static_cast<std::size_t>(std::max(0, rect.right - rect.left + 3)), ' ');
    for (int row = rect.top; row <= rect.bottom + 2; ++row) video_write_clipped(host, band, row, rect.left - 3, 0);
    shadow = 0;
  }

  video_write_clipped(host, top_line, rect.top - 1, rect.left - 1, look.attr);
  for (int row = rect.top; row <= rect.bottom; ++row) {
    video_write_clipped(host, middle_line, row, rect.left - 1, look.attr);
  }
  video_write_clipped(host, bottom_line, rect.bottom + 1, rect.left - 1, look.attr);
}

}  // namespace

// Colour 12 on background 4 gives 4 x 16 + 12 = 76.
int window_attribute(int colour, int background) { return ((background & 7) * 16 + colour) & 0xFF; }

void MAKEWIND(Host& host, int top, int left, int bottom, int right, int frame_style, int colour,
              int background, int& grow, int& shadow, std::string_view title, std::uint8_t interior_fill) {
  const WindowLook look{frame_style, window_attribute(colour, background), interior_fill, title};
  const Rect wanted{top, left, bottom, right};
  if (grow == 0) {
    draw_rect(host, wanted, look, shadow);
    grow = 0;
    return;
  }

  // Cleared before the loop, so that draw_rect paints no shadow at the first step.
  shadow = 0;
  for (const Rect& current : growth_rectangles(wanted)) draw_rect(host, current, look, shadow);
  grow = 0;
}

// Starts at the middle and moves the sides outward by up to 3 columns and 1 row a step, never past
// the wanted side. Rows 10 to 14 and columns 10 to 70 start at row 12, column 40 and take 10
// steps.
std::vector<WindowRect> growth_rectangles(WindowRect wanted) {
  const int half_width = (wanted.right - wanted.left) / 2;
  const int half_height = (wanted.bottom - wanted.top) / 2;
  Rect current{wanted.top + half_height, wanted.left + half_width, wanted.bottom - half_height,
               wanted.right - half_width};
  std::vector<WindowRect> steps;
  for (;;) {
    const Rect before = current;
    if (wanted.left < current.left) current.left = std::max(current.left - 3, wanted.left);
    if (wanted.right > current.right) current.right = std::min(current.right + 3, wanted.right);
    if (wanted.top < current.top) --current.top;
    if (wanted.bottom > current.bottom) ++current.bottom;
    steps.push_back(current);
    if (current == wanted || current == before) return steps;
  }
}

// The window comes by value, so MAKEWIND clears the switches in a copy and a constant WindowSpec
// can be drawn again.
void draw_window(Host& host, WindowSpec window, std::string_view title, std::uint8_t interior_fill) {
  MAKEWIND(host, window.top, window.left, window.bottom, window.right, window.frame_style, window.colour,
           window.background, window.grow, window.shadow, title, interior_fill);
}

}  // namespace lx
