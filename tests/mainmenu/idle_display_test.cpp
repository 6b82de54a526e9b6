// The idle display: time of day, marquee, hint and rules, frame by frame.

#include <gtest/gtest.h>

#include <string>

#include "mainmenu/idle_display.h"
#include "tests/mainmenu/menu_flow.h"

namespace lx::mainmenu::testing {
namespace {

const std::string kMarquee = "  Be Sure You Have Made Adequate Backup Disks!!  ";
const std::string kHint = "Select a numeric item and then tap <RETURN>";

struct ClockCase {
  int hour, minute, second;
  std::string shown;
};

class TimeOfDay : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TimeOfDay, ShowsTheTwelveHourForm) {
  MenuFlow session;
  session.host().set_clock({1989, 12, 21, GetParam().hour, GetParam().minute, double(GetParam().second)});
  IdleCounters counters;
  draw_idle_frame(session.host(), counters);
  const ScreenPage& page = session.page();
  EXPECT_EQ(page.text_at(9, 25, static_cast<int>(GetParam().shown.size())), GetParam().shown);
  EXPECT_EQ(page.attr_at(9, 25), 0x0F);
  EXPECT_EQ(page.text_at(9, 45, 10), "12-21-1989");
}

INSTANTIATE_TEST_SUITE_P(IdleDisplay, TimeOfDay,
                         ::testing::Values(ClockCase{12, 30, 0, " 12:30:00 PM"},
                                           ClockCase{13, 5, 9, " 1:05:09 PM"},
                                           ClockCase{0, 5, 9, "00:05:09 AM"},
                                           ClockCase{11, 59, 59, "11:59:59 AM"},
                                           ClockCase{23, 59, 58, " 11:59:58 PM"}),
                         [](const ::testing::TestParamInfo<ClockCase>& case_info) {
                           const ClockCase& at = case_info.param;
                           return "At" + std::to_string(at.hour * 10000 + at.minute * 100 + at.second);
                         });

TEST(IdleDisplay, NoLetterOfTheLongerTimeStaysBehind) {
  const struct {
    ClockReading before;
    const char* shown_after;
  } cases[] = {{{1989, 12, 21, 12, 59, 59.95}, " 1:00:00 PM "}, {{1989, 12, 21, 23, 59, 59.95}, "00:00:00 AM "}};
  for (const auto& c : cases) {
    MenuFlow session;
    session.host().set_clock(c.before);
    IdleCounters counters;
    draw_idle_frame(session.host(), counters);
    session.host().pause(0.1);
    draw_idle_frame(session.host(), counters);
    EXPECT_EQ(session.page().text_at(9, 25, 12), c.shown_after);
  }
}

// The frame drawn for marquee position i, after frames 0 to i - 1.
std::string marquee_row_after(int frames) {
  MenuFlow session;
  IdleCounters counters;
  for (int frame = 0; frame < frames; ++frame) draw_idle_frame(session.host(), counters);
  return session.page().text_at(12, 16, 49);
}

TEST(IdleDisplay, MarqueeRunsFromZeroToFortySevenAndStartsAgain) {
  EXPECT_EQ(marquee_row_after(1), kMarquee);
  // Position 1: the last character in front, the first 48 behind it.
  EXPECT_EQ(marquee_row_after(2), kMarquee.substr(48) + kMarquee.substr(1, 47) + " ");
  // Position 47 (the 48th frame): the last 47 characters from column 16.
  EXPECT_EQ(marquee_row_after(48).substr(0, 47), kMarquee.substr(2));
  // The 49th frame is position 0 again, never 48.
  EXPECT_EQ(marquee_row_after(49), kMarquee);
}

TEST(IdleDisplay, HintScrollsInFromTheLeftAndRulesCycleColours) {
  MenuFlow session;
  IdleCounters counters;
  ScreenPage& page = session.host().page();
  const auto rule_colour = [&] { return page.attr_at(11, 10) & 0x0F; };
  // Rule colours run 1 to 14, then 8 to 14 over and over.
  const int expected_colours[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 8, 9, 10, 11, 12, 13, 14, 8};
  for (int expected : expected_colours) {
    draw_idle_frame(session.host(), counters);
    EXPECT_EQ(rule_colour(), expected);
    EXPECT_EQ(page.attr_at(13, 69) & 0x7F, 0x10 | expected);
  }
  EXPECT_EQ(page.text_at(11, 10, 2), "\xAE\xC4");
  EXPECT_EQ(page.text_at(13, 68, 2), "\xC4\xAF");
  // 22 frames drawn: the last was position 21, which shows the hint's last 26 characters.
  EXPECT_EQ(page.text_at(24, 18, 26), kHint.substr(17));
  EXPECT_EQ(page.attr_at(24, 18), 0x0F);
  // Both parts of the marquee in 15 on 4.
  EXPECT_EQ(page.attr_at(12, 16), 0x4F);
  EXPECT_EQ(page.attr_at(12, 64), 0x4F);
}

TEST(IdleDisplay, CountersStartAgainEachTimeTheDisplayIsEntered) {
  MenuFlow session;
  // About nine frames, then a digit leaves the display, then one more frame.
  session.host().type(kPastNotice).idle(1.0).type("4").idle(0.1);
  session.run_until_waiting();
  EXPECT_EQ(session.page().text_at(12, 16, 49), kMarquee) << session.page().dump();
  EXPECT_EQ(session.page().attr_at(11, 10), 0x11);
}

}  // namespace
}  // namespace lx::mainmenu::testing
