/*
 * Draws the tool's frame and keeps text inside its right edge; UTF-8 is converted before the cut,
 * so that one byte is one column.
 */
#include "tools/reader/tools_screen.h"

#include "platform/cp437.h"

namespace lx::tools {

void draw_tools_frame(Host& host) { draw_program_frame(host, kToolsFrame); }

void say_clipped(Host& host, int row, int col, Colours colours, std::string_view text) {
  // Further right the length would go negative and, as a size_t, cut nothing.
  if (col > kLastColumn) return;
  say_stored(host, row, col, colours, text.substr(0, static_cast<std::size_t>(kLastColumn - col + 1)));
}

void say_clipped_utf8(Host& host, int row, int col, Colours colours, std::string_view text) {
  say_clipped(host, row, col, colours, utf8_to_cp437(text));
}

}  // namespace lx::tools
