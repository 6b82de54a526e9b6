// What the menu's screens show at their rows and columns, and in which attributes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mainmenu/menu_flow.h"

namespace lx::mainmenu::testing {
namespace {

// Plays scripted keys into the menu program until it waits for input, then checks the screen it
// stopped on cell by cell. A test queues its keys on the session's host before the run and reads
// the page after it. The notice screen comes first, so a script that goes further starts with
// kPastNotice. One shared checker compares characters and attributes alike. Where a line flashes
// by being redrawn, the pages saved at pauses are read as well, because the final page holds the
// blanked half. Expected texts are bytes in the screen's code page.
const std::string kMainTitle = " Main Menu - TIME & EXPENSE  [ ver 3.00   released Aug 1, 1989 ] ";

// A run of cells on one row sharing one attribute, with rows and columns counted from 1. Text that
// changes colour on the way needs several entries: on the menu's row 15 the 52 characters from
// column 11 end at column 62, so "IN" in its own colour is an entry at 63 and "PUT ]" one at 65.
struct Expected {
  int row;
  int col;
  std::string text;
  int attr;
};

// Uses EXPECT and not ASSERT, so one wrong entry does not hide the ones after it, and a text
// mismatch prints the whole page.
void expect_shown(const ScreenPage& page, const std::vector<Expected>& cells) {
  for (const Expected& want : cells) {
    EXPECT_EQ(page.text_at(want.row, want.col, static_cast<int>(want.text.size())), want.text)
        << "at row " << want.row << ", column " << want.col << "\n" << page.dump();
    // Checks the attribute of each cell and not just the first, since the right characters can
    // still stand in a wrong colour. For an entry made of spaces the attribute is what the check
    // is really about.
    for (int i = 0; i < static_cast<int>(want.text.size()); ++i) {
      EXPECT_EQ(page.attr_at(want.row, want.col + i), want.attr)
          << "attribute at row " << want.row << ", column " << want.col + i;
    }
  }
}

// The script holds a short idle and no key, so the run stops with the flash in its second half.
// Both states are then compared: page() has the two flashing lines blanked, and the first saved
// pause has them lit.
TEST(Screens, NoticeScreenAfterOneFlash) {
  MenuFlow session;
  session.host().idle(0.1);  // one flash, then the script runs out
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  // With blinking off, bit 7 of an attribute gives a bright background: 0xCE is colour 14 on 12
  // here, where with blinking on it would be a blinking 14 on 4.
  EXPECT_FALSE(page.blink_enabled);
  // Row 6 is blanked from column 21 to 55, while its lit text runs from 22 to 56. The text begins
  // and ends with a space, so no letter is left standing at column 56.
  expect_shown(page, {
                         {1, 4, kMainTitle, 0x4E},                     // 14 on 4
                         {3, 2, "\xDA", 207},                          // notice window frame
                         {5, 10, "TIME & EXPENSE billing suite for small professional offices", 0xCE},
                         {7, 6, " There are NO Warranties, but the author uses the program regularly.", 0xCE},
                         {6, 21, std::string(35, ' '), 0x8F},          // flashing line, blanked
                         {14, 22, std::string(35, ' '), 0x1F},
                         {15, 22, "   [There may be a slight pause]   ", 0x1F},
                         {13, 3, "   ", 151},                          // lower window
                         {10, 2, "\xDD\xDD", 127},                     // backdrop fill
                         {24, 78, "\xDD", 127},
                         {25, 2, "\xC4", 127},
                     });
  // Searched for in the whole row, so the title's column in the frame is not fixed by this test.
  EXPECT_NE(page.row_text(3).find("[ About the TIME & EXPENSE billing suite ]"), std::string::npos);
  // What the first half of the flash showed before the lines were blanked.
  ASSERT_FALSE(session.pages_at_pauses().empty());
  // Row 14's words take columns 29 to 50, inside the 35 blanks from column 22 that replace them in
  // the other half. Row 15 is the same in both halves.
  expect_shown(session.pages_at_pauses().front(), {
                                                      {14, 29, "Tap any key when ready", 0x1F},
                                                      {15, 22, "   [There may be a slight pause]   ", 0x1F},
                                                      {6, 22, " Use this program at your own risk ", 0x8F},
                                                  });
}

TEST(Screens, NoticeKeyEndsTheFlashAtTheKeyItself) {
  // Typed at once, or 0.1 s into the first half of a cycle: the menu follows
  // without waiting for the cycle's end (0.5 s).
  for (const double typed_after : {0.0, 0.1}) {
    MenuFlow session;
    // Taken before the idle is queued and run, so the idle is part of the measured time and the
    // limit below has to add typed_after to its 0.2 s.
    const double start = session.host().seconds_since_midnight();
    if (typed_after > 0) session.host().idle(typed_after);
    session.host().type(kPastNotice);
    session.run_until_waiting();
    // Each half of a flash saves a page at its pause, so a single page shows that the key cut the
    // first half short and the blanked half never came.
    EXPECT_EQ(session.pages_at_pauses().size(), 1u) << typed_after;
    // A few empty keyboard reads of the menu follow; a whole cycle would be 0.5 s.
    EXPECT_LT(session.host().seconds_since_midnight() - start, typed_after + 0.2) << typed_after;
    EXPECT_NE(session.page().row_text(10).find("[ Selections ]"), std::string::npos) << session.page().dump();
  }
}

TEST(Screens, NoticeTextsFitTheirWindows) {
  MenuFlow session;
  session.host().idle(0.1);
  session.run_until_waiting();
  // The row-5 line stays inside the notice window's interior (columns 3 to 77).
  const std::string row5 = session.page().text_at(5, 3, 75);
  EXPECT_NE(row5.find("TIME & EXPENSE billing suite"), std::string::npos);
  // The frame's 207 is 0xCF and the text's attribute is 0xCE, so a line that ran onto the border
  // at column 2 or 78 would change the value found there.
  EXPECT_EQ(session.page().attr_at(5, 2), 207);
  EXPECT_EQ(session.page().attr_at(5, 78), 207);
}

TEST(Screens, MenuScreen) {
  MenuFlow session;
  session.host().type(kPastNotice);
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  // Blinking is on here, unlike on the notice screen, so 0x9F is 0x1F with the blink bit added:
  // "IN" and "OUT" blink in the colours of the line around them.
  EXPECT_TRUE(page.blink_enabled);
  // The corner, four line characters and the bracket fill columns 1 to 6, so the title starts at
  // column 7. The shadow entries are spaces with attribute 0, black on black, which sets them
  // apart from the blank cells of a window.
  expect_shown(page, {
                         {1, 1, "\xDA\xC4\xC4\xC4\xC4[" + kMainTitle + "]", 27},
                         {3, 3, "\xDA", 0x4E},
                         {14, 11, "1 -- ACCOUNT FILE NUMBERS & NAMES / DATA CHANGES ", 0x1F},
                         {15, 11, "2 -- DAILY INPUT-TIME / EXPENSE / RECEIPTS    [ RAW ", 0x1F},
                         {15, 63, "IN", 0x9F},
                         {15, 65, "PUT ]", 0x1F},
                         {16, 11, "     also RATES, NAMES, DATE, PROFESSIONAL'S I.D. etc etc", 0x1F},
                         {17, 11, "3 -- POST TO CLIENT'S TIME & EXPENSE JOURNALS [ COLLATED ", 0x1F},
                         {17, 68, "OUT", 0x9F},
                         {17, 71, "PUT ]", 0x1F},
                         {18, 11, "4 -- OUTSTANDING AMOUNTS -- SUMMARIES ", 0x1F},
                         {19, 11, "5 -- SORTED LISTINGS / ALPHABETIC / FILE NUMBER", 0x1F},
                         {20, 11, "6 -- END", 0x1F},
                         {21, 11, "7 -- SETUP [ Drive and Path ]", 0x1F},
                         // Shadows of the twin windows: left of and below each.
                         {5, 2, " ", 0},
                         {9, 2, std::string(75, ' '), 0},
                         {24, 2, std::string(75, ' '), 0},
                     });
  EXPECT_NE(page.row_text(3).find("[ Please make a Selection ]"), std::string::npos);
  EXPECT_NE(page.row_text(10).find("[ Selections ]"), std::string::npos);
}

// The digit is both the key to type and the end of the test's name. The title includes the blanks
// just inside its brackets, and the texts are samples of the window, not its full contents.
struct HelpCase {
  std::string digit;
  std::string title;
  std::vector<Expected> texts;
};

class HelpWindow : public ::testing::TestWithParam<HelpCase> {};

// googletest needs parameter names that are unique and free of blanks and signs such as "#", so
// the digit is used and not the title: "1" gives Item1.
std::string help_case_name(const ::testing::TestParamInfo<HelpCase>& case_info) {
  return "Item" + case_info.param.digit;
}

TEST_P(HelpWindow, ShowsItsTitleAndTexts) {
  MenuFlow session;
  // No Enter follows the digit: the digit alone opens the help window, and Enter would go on into
  // the item.
  session.host().type(kPastNotice + GetParam().digit);
  session.run_until_waiting();
  EXPECT_NE(session.page().row_text(3).find("[" + GetParam().title + "]"), std::string::npos)
      << session.page().dump();
  expect_shown(session.page(), GetParam().texts);
  // The cursor never stays in the window.
  EXPECT_EQ(session.page().cursor_col, 1);
}

// Emphasised words have an attribute, and so an entry, of their own. In item 3 "NEVER " fills
// columns 5 to 10 in 0xAF, the second NEVER columns 11 to 15 in 0xAC, and the rest goes on at 16
// in 0x2F. In item 7 the pieces of row 7 do not touch, which leaves columns 11, 16 and 17
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    Screens, HelpWindow,
    ::testing::Values(
        HelpCase{"1",
                 " #1 - Master List Of all File Numbers & Names ",
                 {{3, 3, "\xDA\xC4", 0x2E},  // the window's frame: 14 on 2
                  {4, 6, "This area contains the Master List of All Names / File Numbers", 0x2F},
                  {5, 6, "and all Computer Record I.D. numbers.", 0x2F},
                  {7, 6, "You ", 0x2F},
                  {7, 10, "MUST", 0xAF},
                  {7, 14, " run this section first at initial startup.", 0x2F}}},
        HelpCase{"2",
                 " #2 - Daily Input ",
                 {{6, 49, "SDT = Small Pocket Day-Timer", 0x2F},
                  {7, 6, "HINT: Do <NOT> run data from two months.  Just run the program twice.", 0x2F}}},
        HelpCase{"3",
                 " #3 - Post to a Client's Ledger or Journal Sheet ",
                 {{4, 5, "After you run section #2, then you run this.  This area collects, sorts", 0x2F},
                  {7, 5, "NEVER ", 0xAF},
                  {7, 11, "NEVER", 0xAC},
                  {7, 16, " run this section twice, as all charges will be posted twice!", 0x2F}}},
        HelpCase{"4",
                 " #4 - Financial Summary of all Client Accounts ",
                 {{6, 11, "value you selected in menu item #2.", 0x2F}}},
        HelpCase{"5",
                 " #5 - Sorted Listings of ALL Accounts ",
                 {{6, 6, "These are sorted listings of ALL accounts and their financial status.", 0x2F}}},
        HelpCase{"6", " #6 - The End ", {{3, 3, "\xDA\xC4", 0x2E}, {5, 16, "\xCD\xCD\xCD\xCD\xCD", 0xAC}}},
        HelpCase{"7",
                 " #7 - Setup ",
                 {{3, 3, "\xDA\xC4", 0x4E},  // 14 on 4
                  {5, 21, "Run this section to specify drive for data", 0x4F},
                  {7, 7, "You ", 0x4F},
                  {7, 12, "MUST", 0xCA},
                  {7, 18, "run this section the very 1st time you run this program.", 0x4F}}}),
    help_case_name);

TEST(Screens, PrinterReminder) {
  MenuFlow session;
  // Enter confirms the help window of item 1 and brings up the reminder. No second Enter is
  // queued, so the run waits there.
  session.host().type(kPastNotice + "1").key(keys::kEnter);
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  // The colours below depend on this: 228 is 0xE4, colour 4 on a bright 14 without blinking, but a
  // blinking 4 on 6 with it.
  EXPECT_FALSE(page.blink_enabled);
  expect_shown(page, {
                         {1, 1, "\xC9\xCD\xCD\xCD\xCD[", 140},  // double frame, 108 on 10
                         {6, 8, std::string(64, '\xB1'), 228},
                         {8, 8, std::string(64, '\xB1'), 228},
                         {7, 31, "C  A  U  T  I  O  N", 228},
                         {10, 10, " ", 228},
                         {11, 10, " Make SURE of the Hewlett Packard LaserJet II PRINTER setup ", 228},
                         {13, 10, "  a] -- Set Internal Font  = 09", 228},
                         {14, 10, "  b] -- Set Lines per Page = 66", 228},
                         {18, 28, "  Tap <RETURN> when ready  ", 110},
                     });
}

// The first Enter leaves the help window for the backup reminder, the second leaves the reminder
// for this screen. F2's scan code is 60, which is also the character code of "<", so a key reader
// that mixed up extended and plain keys would take the typed character for F2.
TEST(Screens, BackupScreenFlashesItsLineUntilF3) {
  MenuFlow session;
  // "<" carries F2's code as a typed character and changes nothing.
  session.host().type(kPastNotice + "6").key(keys::kEnter).key(keys::kEnter).type("<");
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  EXPECT_FALSE(page.blink_enabled);
  // The blanks on row 16 span columns 6 to 72, wider than the 63-character message at columns 8 to
  // 70. Frames in 0x11 are colour 1 on 1: their characters are on the page but cannot be seen, so
  // only a cell check finds them.
  expect_shown(page, {
                         {16, 2, "    ", 113},
                         {5, 3, "   Tap F1 to Backup.   ", 0xCF},
                         {5, 30, "Tap F2 to change Path", 0x9F},
                         {11, 31, "Path is \xC4\xC4\xBF", 0x1F},
                         {14, 41, "\xB3", 0x1F},
                         {15, 41, "\x19", 0xCF},
                         {5, 55, "      Tap F3 to END     ", 0xCF},
                         {10, 57, "Ends with no Backups", 0x1F},
                         {16, 6, std::string(67, ' '), 0x70},  // flashed off
                         {20, 24, "Select one of the suggested keys.", 0x5F},
                         {22, 14, "F1 backs up,  F2 chooses the backup folder,  F3 ends.", 0x5F},
                         {19, 3, " ", 80},
                         // Each window's frame in its own colours.
                         {2, 2, "\xDA\xC4", 160},
                         {2, 29, "\xDA\xC4", 192},
                         {2, 54, "\xDA\xC4", 224},
                         {8, 3, "\xDA\xC4", 0x11},
                         {8, 30, "\xDA\xC4", 0x11},
                         {8, 55, "\xDA\xC4", 0x11},
                         {17, 2, "\xDA\xC4", 80},
                     });
  EXPECT_NE(page.row_text(2).find("[  Backup  ]"), std::string::npos);
  EXPECT_NE(page.row_text(2).find("[ Set Path ]"), std::string::npos);
  EXPECT_NE(page.row_text(2).find("[ Do Nothing ]"), std::string::npos);
  // The last cycle's first half showed the line before it was blanked.
  const auto& paused = session.pages_at_pauses();
  // Has to be an ASSERT: with fewer than two pages the unsigned subtraction below would wrap
  // around and index outside the vector.
  ASSERT_GE(paused.size(), 2u);
  expect_shown(paused[paused.size() - 2],
               {{16, 8, "No backup folder is chosen yet.  Tap F2 to choose one, then F1.", 0x7F}});
}

TEST(Screens, BackupReminder) {
  MenuFlow session;
  // One Enter fewer than the backup screen needs, so the run stops at the reminder in between.
  session.host().type(kPastNotice + "6").key(keys::kEnter);
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  EXPECT_FALSE(page.blink_enabled);
  // The inner box starts at column 28, after eight blanks, and ends at column 54: a corner, 25
  // line characters and a corner. The text between its sides is 25 characters long too, which
  // keeps the right side in line with the corners.
  expect_shown(page, {
                         {1, 1, "\xC9\xCD\xCD\xCD\xCD[", 27},  // double frame, 11 on 1
                         {6, 18, std::string(45, '\xB1'), 228},
                         {11, 20, "        \xC9" + std::string(25, '\xCD') + "\xBB      ", 228},
                         {12, 20, "        \xBA  Make BACKUP DISKS !!!  \xBA", 228},
                         {13, 20, "        \xC8" + std::string(25, '\xCD') + "\xBC", 228},
                         {17, 28, "  Tap <RETURN> when ready  ", 110},
                     });
}

TEST(Screens, UtilityArea) {
  MenuFlow session;
  // The letter acts at once from the menu, with no Enter after it.
  session.host().type(kPastNotice + "Z");
  session.run_until_waiting();
  const ScreenPage& page = session.page();
  EXPECT_FALSE(page.blink_enabled);
  // The shading is checked along its whole top row, columns 2 to 78, and at row 24, column 78, so
  // a fill that stopped short would show.
  expect_shown(page, {
                         {1, 1, "\xDA\xC4[ This is a UTILITY area - These programs are NOT released to the Public ]", 246},
                         {2, 2, std::string(77, '\xB1'), 246},
                         {6, 28, "  1 --- Read LXACCTS.DAT         ", 0x4F},
                         {7, 28, "  2 --- Read LXDRIVE.DAT         ", 0x4F},
                         {8, 28, "  3 --- Read LXSCHED.DAT         ", 0x4F},
                         {9, 28, "  4 --- Read LXENTRY.DAT         ", 0x4F},
                         {10, 28, "  5 --- Return to the MAIN MENU   ", 0x4F},
                         {24, 78, "\xB1", 246},
                     });
}

}  // namespace
}  // namespace lx::mainmenu::testing
