/*
 * Drives a scripted host's console and reads back what reached its page of 25 rows and 80 columns,
 * both counted from 1. Keys and answers are queued on the host first; the input call then consumes
 * them, and page text, cursor place and recorded tones are compared. A fresh ScratchHost in each
 * test keeps these from carrying over.
 */
#include "platform/console.h"

#include <gtest/gtest.h>


#include "platform/scripted_host.h"
#include "tests/support/temporary_folder.h"

namespace lx {
namespace {

TEST(Console, ColoursMakeTheAttribute) {
  testing::ScratchHost host;
  const struct {
    int fg, bg;
    // The low four bits are the foreground, the next three the background. Bit 7 comes from a
    // foreground of 16 or more or a background of 8 or more: 30 on 4 is 0x80 + 0x40 + 0x0E = 0xCE,
    // 15 on 9 is 0x90 + 0x0F = 0x9F.
    int attr;
  } cases[] = {{15, 1, 0x1F}, {31, 0, 0x8F}, {14, 4, 0x4E}, {30, 4, 0xCE}, {15, 9, 0x9F}, {7, 0, 0x07}};
  for (const auto& c : cases) {
    host.console().color(c.fg, c.bg);
    host.console().locate(3, 5);
    host.console().print("X");
    EXPECT_EQ(host.page().attr_at(3, 5), c.attr) << c.fg << " on " << c.bg;
  }
}

TEST(Console, TextRunsOnAndScrollsAtTheBottom) {
  testing::ScratchHost host;
  Console& console = host.console();
  console.locate(1, 79);
  console.print("ABC");
  EXPECT_EQ(host.page().text_at(1, 79, 2), "AB");
  EXPECT_EQ(host.page().text_at(2, 1, 1), "C");

  // A text ending in column 80 of row 25 does not scroll until more comes.
  console.locate(25, 78);
  console.print("xyz");
  EXPECT_EQ(host.page().text_at(25, 78, 3), "xyz");
  // Row 25 is full, so this character first moves the page up a row, then takes column 1.
  console.print("!");
  EXPECT_EQ(host.page().text_at(24, 78, 3), "xyz");
  EXPECT_EQ(host.page().text_at(25, 1, 1), "!");
}

TEST(Console, ControlCharactersActAsOnThePcConsole) {
  testing::ScratchHost host;
  Console& console = host.console();
  console.locate(5, 10);
  // The literal is in two pieces because C is a hex digit and would otherwise join the escape
  // before it.
  console.print("AB\x1d" "C");  // 29: one column left, so C overwrites B
  EXPECT_EQ(host.page().text_at(5, 10, 3), "AC ");
  console.print("\a");
  ASSERT_EQ(host.tones().size(), 1u);
  EXPECT_EQ(host.page().text_at(5, 12, 1), " ");  // a beep shows nothing
  console.print("\x1b[31m");  // an escape byte is a glyph, never a terminal command
  EXPECT_EQ(host.page().text_at(5, 12, 1), "\x1b");
  console.locate(6, 1);
  // The carriage return also goes down a row, so c starts row 7 instead of covering the a.
  console.print("ab\rc");
  EXPECT_EQ(host.page().text_at(7, 1, 1), "c");

  // Stored texts show every byte as its glyph: no beep, no clearing, no moves.
  console.locate(9, 1);
  console.print_glyphs("A\a\f\rB");
  EXPECT_EQ(host.page().text_at(9, 1, 5), "A\a\f\rB");
  EXPECT_EQ(host.tones().size(), 1u);
  EXPECT_EQ(host.console().col(), 6);
}

TEST(Console, NumbersAndZones) {
  testing::ScratchHost host;
  Console& console = host.console();
  console.locate(2, 1);
  console.print_number(25, Precision::Single);
  console.print("|");
  // The number takes four columns with its sign place and trailing blank, the bar the fifth; the
  // next zone starts at column 15.
  console.next_zone();
  console.print("Z");
  EXPECT_EQ(host.page().text_at(2, 1, 16), " 25 |         Z ");
}

TEST(Console, LineInputEchoesAndEditsAndKeepsCommas) {
  testing::ScratchHost host;
  host.type("AB").key(keys::kBackspace).type("C,D").key(keys::kLeft).key(keys::kEnter);
  host.console().locate(17, 31);
  EXPECT_EQ(host.console().line_input("New Drive: ", false), "AC,D");
  EXPECT_EQ(host.page().text_at(17, 31, 15), "New Drive: AC,D");
  EXPECT_EQ(host.console().row(), 18);
  EXPECT_FALSE(host.page().typing_cursor);

  host.answer("x");
  host.console().locate(3, 1);
  EXPECT_EQ(host.console().line_input("Amount", true), "x");
  EXPECT_EQ(host.page().text_at(3, 1, 9), "Amount? x");
}

TEST(Console, LineInputStopsTypingAtTheEndOfTheRow) {
  testing::ScratchHost host;
  host.page().fill('.', 7);
  // The backspace must remove the fiftieth P, the last one accepted, so that Q takes its place in
  // column 80.
  host.type(std::string(2000, 'P')).key(keys::kBackspace).type("Q").key(keys::kEnter);
  host.console().locate(24, 31);
  // 50 columns from 31 to 80; the rest of the paste is dropped instead of running on.
  EXPECT_EQ(host.console().line_input("", false), std::string(49, 'P') + "Q");
  EXPECT_EQ(host.page().text_at(24, 31, 50), std::string(49, 'P') + "Q");
  EXPECT_EQ(host.page().text_at(25, 1, 80), std::string(80, '.'));
  EXPECT_EQ(host.page().text_at(23, 1, 80), std::string(80, '.')) << "the page did not scroll";
}

TEST(Console, NumberInputRefusesTextAndTakesEmptyAsZero) {
  testing::ScratchHost host;
  // ABC is refused and asked again on the same row, the second answer gives 12.5, and the empty
  // one serves the second call.
  host.answer("ABC").answer(" 12.5kg").answer("");
  host.console().locate(4, 1);
  EXPECT_DOUBLE_EQ(host.console().line_input_number("Hours", true), 12.5);
  EXPECT_EQ(host.tones().size(), 1u);  // one beep for ABC
  EXPECT_EQ(host.page().text_at(4, 1, 14), "Hours?  12.5kg");
  host.console().locate(4, 1);
  EXPECT_DOUBLE_EQ(host.console().line_input_number("Hours", true), 0);
}

TEST(Console, ClsUsesTheCurrentBackground) {
  testing::ScratchHost host;
  host.page().blink_enabled = false;
  host.console().color(15, 9);
  host.console().cls();
  EXPECT_EQ(host.page().attr_at(25, 80), 0x9F);
  EXPECT_EQ(host.console().row(), 1);
  EXPECT_EQ(host.console().col(), 1);
}

}  // namespace
}  // namespace lx
