/*
 * Runs the three message boxes on a scripted host and checks their geometry, colours and keys on
 * the page they leave behind. CAUTION and WARNING show two buttons, CAUTION1 a single one, but all
 * share one contract: the choice starts at 0, the side arrows switch it, and Enter ends the box
 * and hands it back. Keys must be queued before each call, since the box waits for them.
 */
#include "screens/message_box.h"

#include <vector>

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

class MessageBox : public testing::PageTest {
 protected:
  // Seven lines, of which the one at index 3 is the longest. Its 60 characters set the box's
  // width: the interior is the longest line plus 4, here 64 columns.
  static std::vector<std::string> reminder_lines() {
    std::vector<std::string> lines(7, "Make sure the printer is on line");
    lines[3] = std::string(60, 'L');
    return lines;
  }
};

TEST_F(MessageBox, PrinterReminderGeometry) {
  mark_page();
  // A cursor place and colour of the test's own, so that the end of the test can tell whether the
  // box put them back.
  host.console().locate(3, 4);
  host.console().color(14, 1);
  host.key(keys::kEnter);
  int choice = 9;
  // The 6 is the index of the last line, not the number of lines. Line i stands on row 10 + i
  // here, so index 3 is on row 13 and index 6 on row 16.
  CAUTION1(host, 6, reminder_lines(), "0", choice);
  EXPECT_EQ(choice, 0);

  // Box interior rows 6 to 19, columns 8 to 71, double frame around it.
  EXPECT_EQ(ch(5, 7), 201);
  EXPECT_EQ(ch(20, 72), 188);
  // An attribute is background * 16 + foreground: 224 is 14 * 16 + 0 and 228 is 14 * 16 + 4, the
  // same ground with another text colour.
  EXPECT_EQ(attr(12, 50), 224);
  EXPECT_EQ(text(6, 8, 64), std::string(64, '\xB1'));
  EXPECT_EQ(text(8, 8, 64), std::string(64, '\xB1'));
  EXPECT_EQ(ch(5, 72), 187);
  EXPECT_EQ(ch(6, 72), 186);
  EXPECT_EQ(attr(6, 8), 228);
  EXPECT_EQ(text(7, 31, 19), "C  A  U  T  I  O  N");
  EXPECT_EQ(attr(7, 31), 228);
  EXPECT_EQ(text(10, 10, 32), "Make sure the printer is on line");
  EXPECT_EQ(text(13, 10, 60), std::string(60, 'L'));
  EXPECT_EQ(text(16, 10, 4), "Make");
  EXPECT_EQ(attr(16, 10), 228);
  // The button: a one-row window from column 27 to 54 on row 18.
  EXPECT_EQ(ch(17, 26), 201);
  EXPECT_EQ(ch(19, 55), 188);
  EXPECT_EQ(text(18, 28, 27), "  Tap <RETURN> when ready  ");
  EXPECT_EQ(attr(18, 28), 110);
  EXPECT_EQ(attr(17, 26), 110);
  // Its shadow, and the console left as it was.
  EXPECT_EQ(attr(21, 6), 0);
  EXPECT_EQ(text(21, 4, 1), ".");
  EXPECT_EQ(host.page().cursor_row, 3);
  EXPECT_EQ(host.page().cursor_col, 4);
  EXPECT_EQ(host.page().foreground, 14);
}

TEST_F(MessageBox, LinesNeverSetShowEmpty) {
  mark_page();
  std::vector<std::string> lines = reminder_lines();
  // Index 6 is now missing although the call still names it as the last. Its row must be blanked,
  // not left with the page's marks, and the button must not move up.
  lines.resize(6);
  host.key(keys::kEnter);
  int choice = 0;
  CAUTION1(host, 6, lines, "0", choice);
  EXPECT_EQ(text(15, 10, 4), "Make");
  EXPECT_EQ(text(16, 10, 60), std::string(60, ' '));
  EXPECT_EQ(text(18, 28, 27), "  Tap <RETURN> when ready  ");
}

TEST_F(MessageBox, NumberedPlacesAndExplicitPosition) {
  const std::vector<std::string> lines{"Two lines", "of text here"};  // W = 16, n = 1
  struct Case {
    const char* position;
    int frame_top, frame_left;
  };
  // "0" puts the box round (12, 40): top = 12 - 4 + 0.5 -> 8, left = 40 - 8 + 0.5 -> 32.
  for (const Case& c : {Case{"0", 7, 31}, Case{"7", 7, 31}, Case{"-1", 7, 31}, Case{"1", 3, 11},
                        Case{"2", 3, 51}, Case{"3", 13, 51}, Case{"4", 13, 11}, Case{"05:10", 5, 9}}) {
    // The page is wiped for each case, or a frame left by an earlier one could satisfy the checks.
    host.page().fill('.', 7);
    host.key(keys::kEnter);
    int choice = 0;
    CAUTION(host, 1, lines, c.position, choice);
    EXPECT_EQ(ch(c.frame_top, c.frame_left), 218) << c.position;
    // The far corner follows from the interior of 9 rows by 16 columns, plus one each way for the
    // frame.
    EXPECT_EQ(ch(c.frame_top + 10, c.frame_left + 17), 217) << c.position;
    EXPECT_EQ(text(c.frame_top + 5, c.frame_left + 3, 9), "Two lines") << c.position;
  }
}

TEST_F(MessageBox, ArrowsToggleTheChoice) {
  struct Case {
    std::vector<std::string> keys;
    int choice;
  };
  // With two choices either arrow simply flips the current one, so two presses return to 0. The
  // case without arrows shows that the 5 passed in is ignored.
  for (const Case& c : {Case{{keys::kRight}, 1}, Case{{keys::kRight, keys::kRight}, 0}, Case{{keys::kLeft}, 1},
                        Case{{}, 0}}) {
    for (const std::string& k : c.keys) host.key(k);
    host.key(keys::kEnter);
    int choice = 5;
    WARNING(host, 0, std::vector<std::string>{"Really?"}, "0", choice);
    EXPECT_EQ(choice, c.choice) << c.keys.size();
  }
}

TEST_F(MessageBox, Caution1ButtonTakesTheColoursOfTheChoice) {
  // n = 0, c = 40: the button's interior is row 15, columns 27 to 54.
  struct Case {
    std::vector<std::string> keys;
    int choice, attribute;
  };
  // With just one button, its colours are the only sign of the choice: 110 for 0 and 224 for 1, on
  // text and frame alike.
  for (const Case& c : {Case{{}, 0, 110}, Case{{keys::kLeft}, 1, 224}, Case{{keys::kRight, keys::kLeft}, 0, 110}}) {
    for (const std::string& k : c.keys) host.key(k);
    host.key(keys::kEnter);
    int choice = 7;
    CAUTION1(host, 0, std::vector<std::string>{"Paper ready"}, "0", choice);
    EXPECT_EQ(choice, c.choice) << c.keys.size();
    EXPECT_EQ(text(15, 28, 27), "  Tap <RETURN> when ready  ");
    EXPECT_EQ(attr(15, 28), c.attribute) << c.keys.size();
    EXPECT_EQ(ch(14, 26), 201);
    EXPECT_EQ(attr(14, 26), c.attribute) << c.keys.size();
  }
}

TEST_F(MessageBox, WarningButtonsShowTheChoice) {
  // W = 13, n = 0: box interior rows 9 to 16 and columns 34 to 46, c = 40,
  // the line at row 13, column 36, the buttons on row 15.
  const std::vector<std::string> lines{"Disk full"};
  int choice = 0;
  host.key(keys::kEnter);
  WARNING(host, 0, lines, "0", choice);
  // The title is centred on column 40 whatever the box's width. Its 19 characters fill columns 31
  // to 49 and so reach past this narrow box on both sides.
  EXPECT_EQ(text(10, 31, 19), "W  A  R  N  I  N  G");
  EXPECT_EQ(attr(10, 31), 207);
  EXPECT_EQ(attr(9, 35), 79);
  EXPECT_EQ(text(13, 36, 9), "Disk full");
  EXPECT_EQ(attr(13, 36), 71);
  EXPECT_EQ(text(15, 28, 6), "Cancel");
  EXPECT_EQ(attr(15, 28), 112);
  EXPECT_EQ(ch(14, 26), 218);
  EXPECT_EQ(ch(16, 35), 217);
  EXPECT_EQ(text(15, 45, 8), "Continue");
  EXPECT_EQ(attr(15, 45), 71);
  EXPECT_EQ(ch(14, 43), 218);
  EXPECT_EQ(ch(16, 54), 217);

  // Cancel is choice 0 and Continue choice 1; after one arrow the two buttons must have exchanged
  // their attributes, 112 for the chosen one and 71 for the other.
  host.key(keys::kRight).key(keys::kEnter);
  WARNING(host, 0, lines, "0", choice);
  EXPECT_EQ(attr(15, 28), 71);
  EXPECT_EQ(attr(15, 45), 112);
  EXPECT_EQ(attr(14, 43), 112);
}

TEST_F(MessageBox, CautionColours) {
  const std::vector<std::string> lines{"Disk full"};
  int choice = 0;
  host.key(keys::kEnter);
  CAUTION(host, 0, lines, "0", choice);
  EXPECT_EQ(text(10, 31, 19), "C  A  U  T  I  O  N");
  EXPECT_EQ(attr(10, 31), 96);
  EXPECT_EQ(attr(13, 36), 96);
  // The chosen button is 7 here, where WARNING uses 112; the other one keeps the box's own 96.
  EXPECT_EQ(attr(15, 28), 7);
  EXPECT_EQ(attr(15, 45), 96);
}

TEST_F(MessageBox, OtherKeysOnlySoundTheTune) {
  // Escape does not close a message box, unlike the calendar. The two carriage returns arrive as
  // one key, which does not count as Enter.
  host.key(keys::kUp).key(keys::kDown).key(keys::kEscape).type("y").key("\r\r");
  host.idle(0.5).key(keys::kEnter);
  int choice = 0;
  WARNING(host, 0, std::vector<std::string>{"x"}, "0", choice);
  EXPECT_EQ(choice, 0);
  ASSERT_EQ(host.tones().size(), 15U);  // five keys, three tones each
  for (std::size_t i = 0; i < host.tones().size(); i += 3) {
    EXPECT_EQ(host.tones()[i].frequency, 1000);
    EXPECT_EQ(host.tones()[i].ticks, 1);
    EXPECT_EQ(host.tones()[i + 1].frequency, 1500);
    EXPECT_EQ(host.tones()[i + 1].ticks, 2);
    EXPECT_EQ(host.tones()[i + 2].frequency, 500);
    EXPECT_EQ(host.tones()[i + 2].ticks, 1);
  }
}

TEST_F(MessageBox, BoxesOffThePageAndOddLineCountsDoNotBreak) {
  const std::vector<std::string> lines(3, std::string(70, 'W'));
  int choice = 0;
  // One Enter for each of the three boxes, queued together.
  host.key(keys::kEnter).key(keys::kEnter).key(keys::kEnter);
  // The lines make a box 74 columns wide, which cannot fit from column 70. The next call names a
  // last index of 40 with three lines given, and the third an index of -1, no lines at all. Coming
  // through all three is the main point.
  WARNING(host, 2, lines, "22:70", choice);
  CAUTION1(host, 40, lines, "3", choice);
  CAUTION(host, -1, lines, "0", choice);
  EXPECT_EQ(choice, 0);
}

}  // namespace
}  // namespace lx
