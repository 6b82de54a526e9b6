#pragma once
// Console text at a fixed place, the way every screen of the suite paints its
// texts, and the small answer helpers every program shares.

#include <string>
#include <string_view>

namespace lx {

class Host;

// Moves the cursor to (row, col) and prints the text in the colours in force;
// the cursor ends after the text.
void print_at(Host& host, int row, int col, std::string_view text);
// The same after setting the console colours (foreground 0-31, background 0-15).
void print_at(Host& host, int row, int col, std::string_view text, int foreground, int background);
// The same for a text read from a data file: every byte shows as its glyph, so a
// stored control byte cannot beep, clear the screen or move the cursor.
void print_stored_at(Host& host, int row, int col, std::string_view text);
void print_stored_at(Host& host, int row, int col, std::string_view text, int foreground, int background);

// Answers are compared in capitals: the letters a to z, as the run-time did.
std::string to_capitals(std::string_view text);
// "Y" or "YES" / "N" or "NO", the spellings a yes-or-no question takes.
bool is_yes(std::string_view answer);
bool is_no(std::string_view answer);

// Waits until the operator taps a key and gives it.
std::string wait_for_key(Host& host);

}  // namespace lx
