/*
 * Writes coloured text at a given place, either through the console or, for text from files,
 * straight to the screen as glyphs.
 */
#include "mainmenu/screen_text.h"

#include <algorithm>

#include "common/video.h"
#include "platform/host.h"
#include "platform/screen_page.h"

namespace lx::mainmenu {

void print_at(Host& host, int row, int col, int foreground, int background, std::string_view text) {
  Console& console = host.console();
  console.color(foreground, background);
  console.locate(row, col);
  console.print(text);
}

void print_glyphs_at(Host& host, int row, int col, int foreground, int background, std::string_view text) {
  Console& console = host.console();
  console.color(foreground, background);
  // The attribute is read after the colours are set, so it carries the new ones.
  video_write(host, text, row, col, host.page().console_attr());
  // Held to the last column when the text reaches the right edge.
  console.locate(row, std::min(col + static_cast<int>(text.size()), ScreenPage::kCols));
}

}  // namespace lx::mainmenu
