/*
 * Checks the month arithmetic on its own, then runs the calendar window on a scripted host and
 * reads the drawn page back. Keys are queued before KEYCAL is called, because the call returns
 * only when Enter or Escape ends it. Month and year go in and come back through the same
 * variables, so a second call carries on from the first. The page is not cleared between calls,
 * which lets a redraw be tested for leftovers.
 */
#include "screens/calendar.h"

#include "records/calendar_date.h"

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

TEST(CalendarArithmetic, DaysAndFirstWeekday) {
  struct Case {
    int month, year, days, first_column;
  };
  // Columns count from Sunday as 0 to Saturday as 6. The century years matter: 1900 is not a leap
  // year, 2000 is, since only centuries divisible by 400 are.
  for (const Case& c : {Case{2, 1900, 28, 4}, Case{2, 2000, 29, 2}, Case{2, 1988, 29, 1}, Case{2, 1989, 28, 3},
                        Case{1, 1989, 31, 0}, Case{1, 2000, 31, 6}, Case{3, 1989, 31, 3}, Case{3, 2000, 31, 3},
                        Case{3, 1988, 31, 2}, Case{12, 1989, 31, 5}, Case{4, 2024, 30, 1},
                        Case{10, 2023, 31, 0}}) {
    EXPECT_EQ(data::days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
    EXPECT_EQ(first_weekday_column(c.month, c.year), c.first_column) << c.month << "/" << c.year;
  }
}

class Calendar : public testing::PageTest {};

TEST_F(Calendar, LayoutAtAnExplicitPosition) {
  mark_page();
  host.key(keys::kEnter);
  int month = 3;
  int year = 1989;
  // The shadow flag is used up by the call: it goes in as 1 and comes back as 0, so a caller who
  // wants a shadow again must set it again.
  int shadow = 1;
  // \"03:55\" names the first interior cell; the frame's corner is one row and one column before
  // it.
  KEYCAL(host, month, year, "03:55", 14, 4, shadow);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(year, 1989);
  EXPECT_EQ(shadow, 0);

  EXPECT_EQ(ch(2, 54), 213);
  EXPECT_EQ(ch(13, 77), 190);
  EXPECT_EQ(ch(12, 54), 179);
  EXPECT_EQ(text(3, 55, 22), " March           1989 ");
  EXPECT_EQ(text(4, 55, 22), std::string(22, '\xCD'));
  EXPECT_EQ(text(5, 56, 19), "S  M  T  W  T  F  S");
  EXPECT_EQ(text(7, 56, 12), "         1  ");  // Wednesday, the fourth column
  // Days are three columns apart, so Saturday's 11 starts in column 74, the last one read here,
  // and only its first digit shows.
  EXPECT_EQ(text(8, 56, 19), "5  6  7  8  9  10 1");
  EXPECT_EQ(text(11, 56, 17), "26 27 28 29 30 31");
  EXPECT_EQ(attr(7, 65), 78);
  EXPECT_EQ(text(12, 55, 21), std::string(21, ' '));
  EXPECT_EQ(attr(14, 52), 0);  // the window's shadow
}

// The year keeps its columns whatever the length of the month's name; blanks make up the
// difference.
TEST_F(Calendar, HeaderAbsorbsTheShorterNames) {
  host.key(keys::kEnter);
  int month = 10;
  int year = 1989;
  int shadow = 0;
  KEYCAL(host, month, year, "0", 15, 1, shadow);
  // "0": interior from row 8, column 28.
  EXPECT_EQ(text(8, 28, 22), " October         1989 ");
}

TEST_F(Calendar, ArrowsPageMonthsWithinTheYearAndYears) {
  struct Case {
    int month, year;
    std::vector<std::string> keys;
    int end_month, end_year;
    const char* header;
  };
  // Left and Right wrap inside the year and leave it alone, so December 1989 goes to January 1989.
  // Up adds a year and Down takes one off: 1989 + 2 - 1 gives 1990.
  for (const Case& c : {Case{12, 1989, {keys::kRight}, 1, 1989, " January         1989 "},
                        Case{1, 1989, {keys::kLeft}, 12, 1989, " December        1989 "},
                        Case{6, 1989, {keys::kUp, keys::kUp, keys::kDown}, 6, 1990, " June            1990 "},
                        Case{6, 1989, {keys::kDown, keys::kRight}, 7, 1988, " July            1988 "}}) {
    for (const std::string& k : c.keys) host.key(k);
    // Escape ends the calendar too, and it keeps the month and year reached instead of restoring
    // the first ones.
    host.key(keys::kEscape);
    int month = c.month;
    int year = c.year;
    int shadow = 0;
    KEYCAL(host, month, year, "03:55", 14, 4, shadow);
    EXPECT_EQ(month, c.end_month) << c.header;
    EXPECT_EQ(year, c.end_year) << c.header;
    EXPECT_EQ(text(3, 55, 22), c.header);
  }
  EXPECT_TRUE(host.tones().empty());
}

TEST_F(Calendar, SixWeekRowsAndRedrawClearsThem) {
  // January 2000 starts on a Saturday: days 30 and 31 fall on the sixth week row.
  host.key(keys::kEnter);
  int month = 1;
  int year = 2000;
  int shadow = 0;
  KEYCAL(host, month, year, "03:55", 14, 4, shadow);
  EXPECT_EQ(text(7, 74, 1), "1");
  EXPECT_EQ(text(12, 56, 5), "30 31");
  EXPECT_EQ(text(11, 74, 2), "29");
  EXPECT_EQ(ch(13, 56), 205);  // the frame below is never written over

  // The variables still hold January 2000, so Right moves to February, which needs five week rows.
  // The 30 and 31 of the sixth must be blanked.
  host.key(keys::kRight).key(keys::kEnter);
  KEYCAL(host, month, year, "03:55", 14, 4, shadow);
  EXPECT_EQ(text(12, 56, 5), "     ");
  EXPECT_EQ(text(11, 62, 2), "29");  // February 2000: Tuesday the 29th
}

TEST_F(Calendar, OtherKeysSoundTheTune) {
  // The letter and F1 each sound three tones, which makes six; the closing Escape sounds none.
  host.type("x").key(keys::kF1).key(keys::kEscape);
  int month = 13;  // brought back into the year
  int year = 1989;
  int shadow = 0;
  KEYCAL(host, month, year, "0", 14, 4, shadow);
  EXPECT_EQ(month, 1);
  ASSERT_EQ(host.tones().size(), 6U);
  EXPECT_EQ(host.tones()[3].frequency, 1000);
  EXPECT_EQ(host.tones()[4].frequency, 1500);
  EXPECT_EQ(host.tones()[4].ticks, 2);
  EXPECT_EQ(host.tones()[5].frequency, 500);
}

TEST_F(Calendar, CalendarAtThePageEdgeStaysOnThePage) {
  // The year has no upper stop at 9999. At \"20:70\" most of the window lies beyond the page, and
  // only the part that fits is drawn.
  host.key(keys::kUp).key(keys::kEnter);
  int month = 5;
  int year = 9999;
  int shadow = 1;
  KEYCAL(host, month, year, "20:70", 14, 4, shadow);
  EXPECT_EQ(year, 10000);
  EXPECT_EQ(text(20, 70, 11), " May       ");
}

}  // namespace
}  // namespace lx
