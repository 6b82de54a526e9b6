/*
 * Checks direct writes to the page, which leave the console's cursor and colours alone.
 * video_write treats the page as one run of cells, so long text goes on into the next row, while
 * video_write_clipped keeps to the row it was given.
 */
#include "screens/video.h"

#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

class VideoWrite : public testing::PageTest {};

TEST_F(VideoWrite, WritesCellsWithTheAttributeAndLeavesTheConsoleAlone) {
  mark_page();
  host.console().locate(10, 20);
  host.console().color(14, 1);
  video_write(host, "AB", 1, 1, 0x1CF);  // only the low byte counts
  EXPECT_EQ(text(1, 1, 3), "AB.");
  EXPECT_EQ(attr(1, 1), 0xCF);
  EXPECT_EQ(attr(1, 2), 0xCF);
  EXPECT_EQ(host.page().cursor_row, 10);
  EXPECT_EQ(host.page().cursor_col, 20);
  EXPECT_EQ(host.page().foreground, 14);
  EXPECT_EQ(host.page().background, 1);
}

TEST_F(VideoWrite, RunsOnIntoTheNextRowAndDropsWhatPassesThePage) {
  mark_page();
  video_write(host, std::string(79, 'x'), 1, 1, 0);
  EXPECT_EQ(text(1, 79, 2), "x.");
  EXPECT_EQ(attr(1, 1), 0);  // black on black, as shadows are drawn

  video_write(host, "123", 2, 79, 7);
  EXPECT_EQ(text(2, 79, 2), "12");
  EXPECT_EQ(text(3, 1, 2), "3.");

  // Row 25, column 79 is the last cell but one of the page, so S and T have nowhere to go.
  video_write(host, "LAST", 25, 79, 7);
  EXPECT_EQ(text(25, 79, 2), "LA");
  EXPECT_EQ(text(1, 1, 1), "x");  // nothing wrapped to the top

  video_write(host, "ab", 0, 80, 7);  // starts one cell before the page
  EXPECT_EQ(text(1, 1, 2), "bx");
  video_write(host, "", 5, 5, 7);
  video_write(host, "zz", 40, -3, 7);
  EXPECT_EQ(text(5, 5, 1), ".");
}

TEST_F(VideoWrite, ClippedWriteStaysOnItsRow) {
  mark_page();
  video_write_clipped(host, "abcd", 4, 78, 7);
  // Column -1 puts w and x left of the page, so y lands in column 1. An unclipped write would have
  // put w and x in the last two cells of row 5, which is checked below.
  video_write_clipped(host, "wxyz", 6, -1, 7);
  video_write_clipped(host, "off", 26, 1, 7);
  EXPECT_EQ(text(4, 78, 3), "abc");
  EXPECT_EQ(text(5, 1, 1), ".");
  EXPECT_EQ(text(6, 1, 3), "yz.");
  EXPECT_EQ(text(5, 79, 2), "..");
}

TEST_F(VideoWrite, BlinkSwitchIsZeroOrAnythingElse) {
  set_blink(host, 0);
  EXPECT_FALSE(host.page().blink_enabled);
  set_blink(host, -3);
  EXPECT_TRUE(host.page().blink_enabled);
  // Switched off again first, so that the 1 has to turn blinking on by itself.
  set_blink(host, 0);
  set_blink(host, 1);
  EXPECT_TRUE(host.page().blink_enabled);
}

}  // namespace
}  // namespace lx
