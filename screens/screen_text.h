#pragma once
// Console text at a fixed place, the way every screen of the suite paints its
// texts, and the small answer helpers every program shares.

#include <string>
#include <string_view>

namespace lx {

class Host;

// Console colours: foreground 0-31 (16-31 blinking) on background 0-15.
struct Colours {
  int foreground;
  int background;
};

// The colour pairs the suite's screens are mostly painted in.
inline constexpr Colours kOnBlue{15, 1};
inline constexpr Colours kOnGreen{15, 2};
inline constexpr Colours kOnCyan{15, 3};
inline constexpr Colours kOnRed{15, 4};
inline constexpr Colours kOnGrey{15, 7};
inline constexpr Colours kGreenOnGreen{10, 2};
inline constexpr Colours kBlinkOnBlue{31, 1};
inline constexpr Colours kBlinkOnGreen{31, 2};

// Writes `text` at (row, col) in the colours; the cursor ends after it.
void say(Host& host, int row, int col, Colours colours, std::string_view text);
// The same for a text read from the data files: every byte shows as its glyph.
void say_stored(Host& host, int row, int col, Colours colours, std::string_view text);
// A stored text at the cursor.
void say_stored_here(Host& host, Colours colours, std::string_view text);
// Writes a number as the console does (its single-precision number text and
// one blank).
void say_number(Host& host, int row, int col, Colours colours, double value);

// Line input with `prompt` at (row, col) in the colours.
std::string ask_line(Host& host, int row, int col, Colours colours, std::string_view prompt);
// The same, the answer converted to capitals.
std::string ask_line_capitals(Host& host, int row, int col, Colours colours, std::string_view prompt);
// Text entry at (row, col) in the colours, the text as typed.
std::string enter_text(Host& host, int row, int col, Colours colours);
// Text entry at the cursor.
std::string enter_text_here(Host& host, Colours colours);

// Moves the cursor to (row, col) and prints the text in the colours in force;
// the cursor ends after the text.
void print_at(Host& host, int row, int col, std::string_view text);
// The same for a text read from a data file: every byte shows as its glyph, so a
// stored control byte cannot beep, clear the screen or move the cursor.
void print_stored_at(Host& host, int row, int col, std::string_view text);

// Answers are compared in capitals: the letters a to z, as the run-time did.
std::string to_capitals(std::string_view text);
// "Y" or "YES" / "N" or "NO", the spellings a yes-or-no question takes.
bool is_yes(std::string_view answer);
bool is_no(std::string_view answer);

// Waits until the operator taps a key and gives it.
std::string wait_for_key(Host& host);

}  // namespace lx
