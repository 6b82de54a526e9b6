/*
 * Checks the small screen helpers: centring, the tunes, the notice windows and word wrapping. The
 * Helpers tests run against a scripted host, so keys are queued before a window is opened, and the
 * page and the recorded tones are read afterwards. The notice tests also cover wrapping and
 * centring together, as their expected rows are wrapped lines padded to 58 columns.
 */
#include "screens/centre.h"
#include "screens/setup_notice.h"
#include "screens/tunes.h"
#include "screens/word_wrap.h"
#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

TEST(Centre, ColumnIsFortyLessHalfTheLengthHalvesToEven) {
  struct Case {
    std::size_t length;
    int column;
  };
  // Length 3 halves to 1.5, taken as 2, giving 38; length 5 halves to 2.5, also taken as 2, giving
  // 38 again. Length 80 gives column 0, one left of the page's first column, so the result is not
  // held to the page.
  for (const Case& c : {Case{0, 40}, Case{1, 40}, Case{3, 38}, Case{5, 38}, Case{7, 36}, Case{68, 6},
                        Case{65, 8}, Case{80, 0}}) {
    EXPECT_EQ(centred_column(std::string(c.length, 'x')), c.column) << c.length;
  }
}

class Helpers : public testing::PageTest {};

TEST_F(Helpers, PrintCentredUsesTheColours) {
  print_centred(host, 5, "Hello", 14, 4);
  EXPECT_EQ(text(5, 38, 5), "Hello");
  EXPECT_EQ(host.page().foreground, 14);
  EXPECT_EQ(host.page().background, 4);
  EXPECT_EQ(attr(5, 38), host.page().console_attr());
}

TEST_F(Helpers, Tunes) {
  beep_tune(host);
  dialog_tune(host);
  // The tones of both tunes in the order played, beep_tune first. Each pair is frequency and
  // ticks.
  const std::vector<std::pair<double, double>> expected{{100, 1}, {1550, 2}, {2000, 1}, {900, 1},
                                                        {1000, 1}, {1500, 2}, {500, 1}};
  ASSERT_EQ(host.tones().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(host.tones()[i].frequency, expected[i].first) << i;
    EXPECT_EQ(host.tones()[i].ticks, expected[i].second) << i;
  }
}

TEST_F(Helpers, SetupNoticeWaitsForAKeyAndKeepsTheProblemInsideTheWindow) {
  mark_page();
  // The idle spell comes before the key, so the notice must keep waiting through it. script_done
  // then shows that the key was taken.
  host.idle(1).type("q");
  tell_operator_to_run_setup(host, std::string(100, 'P'));
  EXPECT_TRUE(host.script_done());
  const std::string page = host.page().dump();
  EXPECT_NE(page.find("Please run item 7 of the main menu (SETUP) first."), std::string::npos);
  EXPECT_NE(page.find("Tap any key to return to the main menu"), std::string::npos);
  EXPECT_EQ(text(10, 10, 1), "\xBA");  // the frame, not the problem text
  EXPECT_EQ(text(10, 71, 1), "\xBA");
  // The text has no blank to break at, so it is cut at 58 characters and fills columns 12 to 69,
  // inside the frame at 10 and 71.
  EXPECT_EQ(text(10, 12, 58), std::string(58, 'P'));
}

TEST_F(Helpers, SetupNoticeBreaksTheProblemAtABlankInsteadOfCuttingAWord) {
  host.type("q");
  tell_operator_to_run_setup(host, "The data drive and path have never been set up. Choose item 7 of the main "
                                   "menu to set the data drive and path.");
  // The line up to "Choose" is 54 characters and " item" would make it 59, so the break falls
  // there. The 4 spare columns are split 2 and 2; the next row has 3 to spare and puts the odd one
  // on the right.
  EXPECT_EQ(text(10, 12, 58), "  The data drive and path have never been set up. Choose  ");
  EXPECT_EQ(text(11, 12, 58), " item 7 of the main menu to set the data drive and path.  ");
}

TEST_F(Helpers, DataProblemWindowGrowsSoTheWholeProblemShows) {
  mark_page();
  host.type("q");
  // A folder name with a glyph outside ASCII, and what the counter holds at the very end.
  tell_operator_data_problem(host, " Data File Problem ",
                             "The counter in record 22 of /srv/Büro/\u2190data/LEDGERS/LXSCHED.DAT is damaged "
                             "and cannot be read at all (it holds no number)",
                             "Nothing has been changed.", "Tap any key");
  EXPECT_EQ(text(10, 12, 58), "               The counter in record 22 of                ");
  // Each glyph outside ASCII becomes one byte of the screen's character set, so the path counts as
  // 35 cells. The literal is split after \x1b because the d and a of "data" would otherwise be
  // read as more hex digits.
  EXPECT_EQ(text(11, 12, 58), "/srv/B\x81" "ro/\x1b" "data/LEDGERS/LXSCHED.DAT is damaged and cannot ");
  EXPECT_EQ(text(12, 12, 58), "           be read at all (it holds no number)            ");
  EXPECT_NE(text(13, 12, 58).find("Nothing has been changed."), std::string::npos);
  EXPECT_NE(text(15, 12, 58).find("Tap any key"), std::string::npos);
  EXPECT_EQ(text(17, 10, 1), "\xC8");  // the frame closes below the key hint
  EXPECT_EQ(text(19, 10, 1), ".");  // below its shadow the page is untouched
}

TEST(WordWrap, BreaksAtBlanksAndInsideOverlongWords) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  // A run of blanks counts as one: "one  two" would fit 8 exactly, yet the line is "one two". A
  // word as wide as the line leaves no empty line after it, and width 0 gives no lines instead of
  // looping.
  const Case cases[] = {
      {"", 10, {}},
      {"one two three", 7, {"one two", "three"}},
      {"one  two   three", 8, {"one two", "three"}},
      {"abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
      {"abcd efgh", 4, {"abcd", "efgh"}},
      {"  lead", 10, {"lead"}},
      {"anything", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << '"' << c.text << '"';
}

}  // namespace
}  // namespace lx
