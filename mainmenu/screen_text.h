#pragma once
// Console text at a fixed place in given colours, as every screen of the menu writes it.

#include <string_view>

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Sets the colours, moves the cursor and prints; the cursor ends after the text.
void print_at(Host& host, int row, int col, int foreground, int background, std::string_view text);

// The same for a text read from a file: every byte shows as its glyph, so a
// damaged record cannot beep, clear the screen or move the cursor.
void print_glyphs_at(Host& host, int row, int col, int foreground, int background, std::string_view text);

}  // namespace lx::mainmenu
