#pragma once
// The small screen moves the steps of the client master list are made of, in
// the colour pairs its screens give: text at a place, the program's main
// window, and questions asked by line input or text entry.

#include <string>
#include <string_view>

#include "common/screen_text.h"
#include "platform/number_text.h"

namespace lx {
class Host;
}

namespace lx::clients {

// Console colours: foreground 0-31 (16-31 blinking) on background 0-7.
struct Colours {
  int foreground;
  int background;
};

// The colour pairs most of the program's screens are painted in.
inline constexpr Colours kOnBlue{15, 1};
inline constexpr Colours kOnGreen{15, 2};
inline constexpr Colours kOnRed{15, 4};
inline constexpr Colours kGreenOnGreen{10, 2};
inline constexpr Colours kBlinkOnBlue{31, 1};
inline constexpr Colours kBlinkOnGreen{31, 2};

// Writes `text` at (row, col) in the colours; the cursor ends after it.
void say(Host& host, int row, int col, Colours colours, std::string_view text);
// The same for a text read from the data files: every byte shows as its glyph.
void say_stored(Host& host, int row, int col, Colours colours, std::string_view text);
// A stored text at the cursor.
void say_stored_here(Host& host, Colours colours, std::string_view text);
// Writes a whole number as the console does (its number text and one blank).
void say_number(Host& host, int row, int col, Colours colours, double value);

// The full-screen window every step draws first; it clears what was under it.
void draw_main_window(Host& host);

// Line input with `prompt` at (row, col) in the colours.
std::string ask_line(Host& host, int row, int col, Colours colours, std::string_view prompt);
// The same, the answer converted to capitals.
std::string ask_line_capitals(Host& host, int row, int col, Colours colours, std::string_view prompt);
// Text entry at (row, col) in the colours, the text as typed.
std::string enter_text(Host& host, int row, int col, Colours colours);
// Text entry at the cursor.
std::string enter_text_here(Host& host, Colours colours);

}  // namespace lx::clients
