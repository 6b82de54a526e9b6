/*
 * Compares the exact bytes sent to a terminal with what changed on an 80 by 25 screen page. A
 * FrameRenderer remembers what it last sent, so each render gives only the difference: cursor
 * moves, colour changes and glyphs. A too-small notice makes the next render a full repaint.
 * Colours go from a PC attribute byte through pen_for to a pen, and append_sgr writes the step
 * from one pen to another. The last tests check pens by themselves and the choice of colour mode
 * from environment settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/screen_page.h"
#include "platform/terminal/frame_renderer.h"
#include "platform/terminal/pen.h"

namespace lx::terminal {
namespace {

// A renderer that has already painted a blank page (white on black), so that
// each test sees only the bytes of its own changes.
struct RenderFixture : testing::Test {
  // The first frame's bytes are thrown away, but the renderer now knows the screen and the pen,
  // which the expected strings below build on. The default mode is needed because TEST_F makes the
  // fixture without arguments.
  explicit RenderFixture(ColorMode mode = ColorMode::Ansi16) : renderer(mode) {
    std::string first;
    renderer.render(page, first);
  }
  // Also moves the renderer's memory of the screen forward, so a second call on an unchanged page
  // gives "".
  std::string render() {
    std::string out;
    renderer.render(page, out);
    return out;
  }
  // Writes one cell per byte, so the text is taken as code page bytes, not as UTF-8.
  void write(int row, int col, std::string_view text, std::uint8_t attr = 7) {
    for (char c : text) page.put(row, col++, static_cast<std::uint8_t>(c), attr);
  }
  ScreenPage page;
  FrameRenderer renderer;
};

TEST_F(RenderFixture, ControlAndEscapeBytesShowTheirGlyphs) {
  // A name holding an escape byte must not reach the terminal as a command.
  write(1, 1, "A\x01\x1b[2J");
  page.put(1, 7, 0, 7);  // NUL is a blank, which the cell already shows
  // The escape byte comes out as a left arrow, which makes the "[2J" after it plain text instead
  // of a clear-screen command.
  EXPECT_EQ(render(), "\x1b[1HA\u263A\u2190[2J");
}

TEST_F(RenderFixture, EveryByteOfThePageIsSentAsAGlyph) {
  // Fills rows 1 to 4 with 64 bytes each: byte 127 lands at row 2, column 64.
  for (int byte = 0; byte < 256; ++byte) page.put(1 + byte / 64, 1 + byte % 64, static_cast<std::uint8_t>(byte), 7);
  // Without this, bytes that look like the blanks already on the screen would be skipped and not
  // checked.
  renderer.forget_screen();
  const std::string out = render();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // An escape may only open a command with "[". The bytes of UTF-8 glyphs are 80 hex or more, so
    // they pass the check below.
    if (c == 0x1b) {
      ASSERT_LT(i + 1, out.size());
      EXPECT_EQ(out[i + 1], '[') << "at byte " << i;
    } else {
      EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "control byte " << int(c) << " at " << i;
    }
  }
  EXPECT_NE(out.find("\u2302"), std::string::npos);  // byte 127
  EXPECT_NE(out.find("\u00A0"), std::string::npos);  // byte 255
}

TEST_F(RenderFixture, OnlyChangedCellsAreSentAndOneMoveStartsARun) {
  EXPECT_EQ(render(), "");
  write(10, 20, "HELLO");
  EXPECT_EQ(render(), "\x1b[10;20HHELLO");
  EXPECT_EQ(render(), "");
  // Two runs on the cursor's row: each is reached by a column-only move.
  write(10, 20, "ab");
  write(10, 30, "cd");
  EXPECT_EQ(render(), "\x1b[20Gab\x1b[30Gcd");
  // A one-cell gap in the same colours is cheaper to write again than to jump.
  write(12, 5, "x");
  write(12, 7, "y");
  // Writing the blank at column 6 again takes one byte; a jump to column 7 would take four.
  EXPECT_EQ(render(), "\x1b[12;5Hx y");
}

TEST_F(RenderFixture, ColourChangesOnlyWhereTheyChange) {
  write(3, 1, "RB", 0x14);  // red on blue: PC 4 is ANSI 1, PC 1 is ANSI 4
  write(3, 3, "w", 7);
  EXPECT_EQ(render(), "\x1b[3H\x1b[31;44mRB\x1b[37;40mw");
}

TEST_F(RenderFixture, BitSevenFollowsTheBlinkSwitch) {
  // CF hex is foreground 15 and background nibble C. While blinking is on, bit 7 means blink and
  // leaves background 4, red (41); while it is off, the background is 12, bright red (101).
  write(5, 1, "!", 0xCF);
  EXPECT_EQ(render(), "\x1b[5H\x1b[5;97;41m!");
  page.blink_enabled = false;  // the same cell now has a bright red background
  // The cell's byte and attribute are unchanged, so it is sent only because its look is compared.
  // The foreground stays the same and 97 is not repeated.
  EXPECT_EQ(render(), "\x1b[1G\x1b[25;101m!");
}

TEST_F(RenderFixture, TypingCursorIsShownWhereTheOperatorTypes) {
  page.typing_cursor = true;
  page.cursor_row = 5;
  page.cursor_col = 10;
  EXPECT_EQ(render(), "\x1b[5;10H\x1b[?25h");
  EXPECT_EQ(render(), "");
  write(5, 10, "Z");  // hidden while drawing, back at the typing place after
  // The cursor already stands on this cell, so no move comes before the Z; writing it leaves the
  // cursor at column 11, hence the move back to 10.
  EXPECT_EQ(render(), "\x1b[?25lZ\x1b[10G\x1b[?25h");
  page.typing_cursor = false;
  EXPECT_EQ(render(), "\x1b[?25l");
}

TEST_F(RenderFixture, TooSmallWindowGetsANoteThenAFullRepaint) {
  std::string note;
  renderer.render_too_small(70, 20, note);
  EXPECT_NE(note.find("Please make this window at least 80 x 25 (now 70 x 20)"), std::string::npos);
  std::string again;
  renderer.render_too_small(70, 20, again);
  EXPECT_EQ(again, "");  // not redrawn on every keyboard read
  const std::string repaint = render();
  EXPECT_NE(repaint.find("\x1b[2J"), std::string::npos);
  // The notice has overwritten the screen, so all 80 x 25 = 2000 cells must be sent again although
  // the page did not change.
  EXPECT_GE(repaint.size(), 2000u);
}

TEST_F(RenderFixture, NarrowWindowNoteIsBrokenIntoLines) {
  std::string note;
  renderer.render_too_small(20, 10, note);
  // Cuts out the text between the home command, which is 3 bytes long, and the command that hides
  // the cursor.
  const std::string text = note.substr(note.find("\x1b[H") + 3, note.find("\x1b[?25l") - note.find("\x1b[H") - 3);
  std::size_t start = 0;
  while (start <= text.size()) {
    // On the last line find() gives npos, which min() turns into the end of the text; the next
    // start then lies past it and the loop ends.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    EXPECT_LE(end - start, 20u) << text;
    start = end + 2;
  }
  EXPECT_NE(text.find("(now 20 x 10)"), std::string::npos) << text;
}

// With auto-wrap on, output running past the last column would go on to the next line, and at the
// bottom it would scroll the page.
TEST(FrameRenderer, FirstRenderPaintsEverythingWithAutoWrapOff) {
  ScreenPage page;
  FrameRenderer renderer(ColorMode::Ansi16);
  std::string out;
  renderer.render(page, out);
  EXPECT_EQ(out.rfind("\x1b[?25l\x1b[?7l\x1b[1H\x1b[0;37;40m", 0), 0u) << out.substr(0, 40);
  // One byte for each of the 2000 blanks, then a move to each of rows 2 to 25: 24 x 4 bytes, and
  // 16 more for the second digit of rows 10 to 25, 112 in all.
  EXPECT_EQ(out.size(), std::string("\x1b[?25l\x1b[?7l\x1b[1H\x1b[0;37;40m").size() + 2000 +
                            24 * std::string("\x1b[2H").size() + 16);  // a move to each row; rows 10-25 have two digits
}

struct PenCase {
  const char* name;
  ColorMode mode;
  std::uint8_t attr;
  bool blink;
  std::string sgr;  // from white on black
};

class PenTable : public testing::TestWithParam<PenCase> {};

TEST_P(PenTable, SgrFromWhiteOnBlack) {
  const auto& c = GetParam();
  std::string out;
  append_sgr(out, pen_for(7, true, c.mode), pen_for(c.attr, c.blink, c.mode), c.mode);
  EXPECT_EQ(out, c.sgr);
}

// Only what differs from white on black is written, so an equal pen gives "". PC and ANSI numbers
// swap red and blue: 14 hex becomes 31;44. PC colour 6 is brown, 170;85;0 in true colour, not a
// dark yellow. Linux8 has eight colours and shows a bright foreground as bold (1) and a bright
// background as blink (5). Monochrome keeps reverse, underline, intensity and blink, and drops the
// colours.
INSTANTIATE_TEST_SUITE_P(
    Modes, PenTable,
    testing::Values(PenCase{"ansi_red_on_blue", ColorMode::Ansi16, 0x14, true, "\x1b[31;44m"},
                    PenCase{"ansi_bright_red", ColorMode::Ansi16, 0x0C, true, "\x1b[91m"},
                    PenCase{"ansi_blue_on_brown", ColorMode::Ansi16, 0x61, true, "\x1b[34;43m"},
                    PenCase{"ansi_bright_background", ColorMode::Ansi16, 0xCF, false, "\x1b[97;101m"},
                    PenCase{"ansi_blink", ColorMode::Ansi16, 0xCF, true, "\x1b[5;97;41m"},
                    PenCase{"ansi_same", ColorMode::Ansi16, 0x07, true, ""},
                    PenCase{"true_red_on_blue", ColorMode::TrueColor, 0x14, true,
                            "\x1b[38;2;170;0;0;48;2;0;0;170m"},
                    PenCase{"true_yellow_bright_bg", ColorMode::TrueColor, 0xEE, false,
                            "\x1b[38;2;255;255;85;48;2;255;255;85m"},
                    PenCase{"true_brown", ColorMode::TrueColor, 0x06, true, "\x1b[38;2;170;85;0m"},
                    PenCase{"linux_bright_foreground", ColorMode::Linux8, 0x1E, true, "\x1b[1;33;44m"},
                    PenCase{"linux_bright_background", ColorMode::Linux8, 0xCF, false, "\x1b[1;5;41m"},
                    PenCase{"mono_reverse", ColorMode::Monochrome, 0x70, true, "\x1b[7m"},
                    PenCase{"mono_underline", ColorMode::Monochrome, 0x01, true, "\x1b[4m"},
                    PenCase{"mono_intense", ColorMode::Monochrome, 0x0F, true, "\x1b[1m"},
                    PenCase{"mono_blink", ColorMode::Monochrome, 0x87, true, "\x1b[5m"},
                    PenCase{"mono_colour_ignored", ColorMode::Monochrome, 0x1E, true, "\x1b[1m"}),
    [](const testing::TestParamInfo<PenCase>& param_info) { return std::string(param_info.param.name); });

TEST(Pen, UnknownStateStartsFromAResetAndStylesAreSwitchedOff) {
  std::string out;
  append_sgr(out, std::nullopt, pen_for(0x14, true, ColorMode::Ansi16), ColorMode::Ansi16);
  // With the terminal's pen unknown, the leading 0 clears whatever styles may still be on.
  EXPECT_EQ(out, "\x1b[0;31;44m");
  out.clear();
  append_sgr(out, pen_for(0x8F, true, ColorMode::Linux8), pen_for(0x07, true, ColorMode::Linux8), ColorMode::Linux8);
  // 22 ends bold and 25 ends blink; white on black is the same in both pens, so no colour is sent.
  EXPECT_EQ(out, "\x1b[22;25m");
}

TEST(Pen, MonochromeBlackOnBlackIsABlank) {
  EXPECT_TRUE(pen_for(0x00, true, ColorMode::Monochrome).invisible);
  ScreenPage page;
  // Black on black cannot be seen in colour; without colours the S would show unless it is sent as
  // a blank.
  page.put(1, 1, 'S', 0x00);  // a shadow cell
  FrameRenderer renderer(ColorMode::Monochrome);
  std::string out;
  renderer.render(page, out);
  EXPECT_EQ(out.find('S'), std::string::npos);
}

TEST(Pen, ColourModeFromTheEnvironment) {
  // Each key lists settings separated by spaces. NO_COLOR comes before COLORTERM, and COLORTERM
  // before TERM, but an empty NO_COLOR does not count.
  const std::map<std::string, ColorMode> expected_by_case{
      {"NO_COLOR=1 COLORTERM=truecolor", ColorMode::Monochrome},
      {"NO_COLOR= COLORTERM=truecolor", ColorMode::TrueColor},
      {"COLORTERM=24bit TERM=linux", ColorMode::TrueColor},
      {"TERM=linux", ColorMode::Linux8},
      {"TERM=xterm-256color", ColorMode::Ansi16},
      {"", ColorMode::Ansi16},
  };
  for (const auto& [settings, expected] : expected_by_case) {
    std::map<std::string, std::string, std::less<>> environment;
    std::size_t start = 0;
    while (start < settings.size()) {
      const std::size_t end = std::min(settings.find(' ', start), settings.size());
      const std::string item = settings.substr(start, end - start);
      // Split at the first "=", so "NO_COLOR=" is stored as set but empty, which the lookup tells
      // apart from unset.
      environment[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
      start = end + 1;
    }
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
      const auto found = environment.find(name);
      if (found == environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(color_mode_from(lookup), expected) << settings;
  }
}

}  // namespace
}  // namespace lx::terminal
