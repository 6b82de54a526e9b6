#pragma once
// The console services of the run-time, on the host's page: colours, cursor,
// text output with the control characters a console honours, print zones,
// scrolling, clearing, and line input.

#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace lx {

class Host;

class Console {
 public:
  explicit Console(Host& host) : host_(host) {}

  // Foreground 0-15, 16-31 the same colours blinking; background 0-7, or 0-15
  // while blinking is off (bit 7 then gives the bright background).
  void color(int foreground, int background);
  void color(int foreground);
  void locate(int row, int col);
  int row() const;
  int col() const;

  // Writes text at the cursor and advances it; past column 80 the text runs
  // onto the next row and past row 25 the page scrolls up. Control characters
  // act as on the PC console: 7 beeps, 28-31 move right/left/up/down, 11 homes,
  // 12 clears, 13 ends the line, 10 moves to the next line, 9 goes to the next
  // tab stop of 8; every other byte shows its glyph.
  void print(std::string_view text);
  // Writes every byte as its glyph, control bytes included: for texts read
  // from the data files, which must not beep, clear or move the cursor.
  void print_glyphs(std::string_view text);
  // A number as its number-to-text followed by one blank.
  void print_number(double value, Precision precision);
  // Ends the line: the cursor goes to column 1 of the next row (scrolling at the bottom).
  void end_line();
  // Moves the cursor to the next print zone of 14 columns.
  void next_zone();
  // Clears the page to the current background, cursor at row 1, column 1.
  void cls();
  // Resets the screen: colours 7 on 0, cleared, the typing cursor off. The
  // blink switch is left alone: it stays in force across the programs.
  void reset();

  // Line input at the cursor: prompt, then typing echoed with Backspace, up to
  // Enter; typing stops at the end of the row. With `question_mark` the prompt is followed by "? ". Commas and
  // quotes are kept as typed.
  std::string line_input(std::string_view prompt, bool question_mark);
  // Line input of a number: an empty answer gives 0; an answer that does not
  // begin with a number beeps and asks again with the same prompt.
  double line_input_number(std::string_view prompt, bool question_mark);

 private:
  void put_glyph(unsigned char ch);
  void put_glyphs(std::string_view glyphs);
  void next_row();
  Host& host_;
};

}  // namespace lx
