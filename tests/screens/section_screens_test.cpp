#include "screens/section_screens.h"

#include <vector>

#include "screens/shell_sort.h"
#include "tests/screens/page_fixture.h"

namespace lx {
namespace {

constexpr ProgramFrame kFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0}, " From Main Menu Section #4  [ ver 3.00 ] "};

class SectionScreens : public testing::PageTest {};

TEST_F(SectionScreens, PrinterScreenInEachProgramsBackgroundWaitsForAKey) {
  // The posting program shows it on red, the summaries and listings on green.
  for (const int background : {2, 4}) {
    SCOPED_TRACE(background);
    mark_page();
    host.type(" ");
    const int reads_before = host.keyboard_reads();

    show_printer_screen(host, kFrame, background);

    EXPECT_GT(host.keyboard_reads(), reads_before);
    EXPECT_TRUE(host.script_done());
    EXPECT_EQ(text(1, 18, 43), "[ From Main Menu Section #4  [ ver 3.00 ] ]");
    EXPECT_EQ(attr(20, 40), 0x7F);  // the frame: white on grey
    EXPECT_EQ(ch(3, 24), 201);       // the window's double frame
    EXPECT_EQ(ch(8, 52), 188);
    const int window = background * 16 + 14;
    EXPECT_EQ(attr(3, 24), window);
    EXPECT_EQ(attr(7, 30), window);
    EXPECT_EQ(text(5, 27, 18), "80 Column Printers");
    EXPECT_EQ(attr(5, 27), background * 16 + 15);
    EXPECT_EQ(text(6, 28, 24), "Compressed Font REQUIRED");
    EXPECT_EQ(attr(6, 28), background * 16 + 15);
    EXPECT_EQ(attr(6, 44), 0x80 | (background * 16 + 14));  // "REQUIRED" blinks yellow
    EXPECT_EQ(attr(6, 51), 0x80 | (background * 16 + 14));
    EXPECT_EQ(text(15, 27, 22), "Tap any Key When Ready");
    EXPECT_EQ(attr(15, 27), 0x7F);
    EXPECT_EQ(attr(9, 23), 0);  // the shadow below the window
    EXPECT_EQ(attr(5, 22), 0);  // and left of it
  }
}

TEST_F(SectionScreens, NoRecordsScreenBeepsAndWaitsForAKey) {
  mark_page();
  host.type(" ");

  show_no_records_screen(host, kFrame.title);

  EXPECT_TRUE(host.script_done());
  EXPECT_EQ(text(1, 18, 43), "[ From Main Menu Section #4  [ ver 3.00 ] ]");
  EXPECT_EQ(attr(1, 21), 0x1B);   // the frame in light cyan on blue
  EXPECT_EQ(attr(3, 3), 0x1B);
  EXPECT_EQ(ch(6, 6), 201);       // the red window grew to its full size...
  EXPECT_EQ(ch(18, 73), 188);
  EXPECT_EQ(attr(10, 40), 0x4E);
  EXPECT_EQ(attr(19, 10), 0x1B);  // ...and so has no shadow
  EXPECT_EQ(text(12, 21, 37), "There are no daily records to process");
  EXPECT_EQ(text(14, 21, 38), "Tap any key to return to the Main Menu");
  EXPECT_EQ(attr(12, 21), 0x4F);
  EXPECT_EQ(attr(14, 58), 0x4F);
  ASSERT_EQ(host.tones().size(), 4U);
  EXPECT_EQ(host.tones()[1].frequency, 1550);
}

TEST_F(SectionScreens, LoadingLineShowsTheRecordBeingRead) {
  mark_page();
  show_loading_line(host);
  show_record_being_read(host, 1);
  show_record_being_read(host, 12345);

  EXPECT_EQ(text(10, 12, 51), "Putting Ledger Data Into Memory.  Reading Record # ");
  EXPECT_EQ(attr(10, 12), 0x7F);
  EXPECT_EQ(text(10, 64, 7), " 12345 ");
  EXPECT_EQ(attr(10, 66), 0x7F);
}

TEST_F(SectionScreens, LedgerSortScreenLeavesTheGapsCursorInTheShellSortsWindow) {
  mark_page();
  show_ledger_sort_screen(host, kFrame);
  std::vector<int> rows(10, 0);
  shell_sort(rows, [](int key) { return key; }, &host);

  EXPECT_EQ(text(9, 28, 24), "[ Multiple Shell Sorts ]");
  EXPECT_EQ(attr(9, 28), 0x1F);
  EXPECT_EQ(text(12, 12, 16), " 5   2   1   0  ");
  EXPECT_EQ(attr(12, 13), 0x1F);
  EXPECT_EQ(attr(16, 10), 0);  // the window's shadow
  EXPECT_EQ(text(5, 27, 18), std::string(18, ' '));  // whatever was there is gone under the frame
}

TEST_F(SectionScreens, LaterSortsRedrawOnlyTheShellSortsWindow) {
  mark_page();
  draw_sorting_window(host);
  show_shell_sorts_screen(host, kFrame);

  EXPECT_EQ(text(9, 28, 24), "[ Multiple Shell Sorts ]");
  EXPECT_EQ(host.page().cursor_row, 12);
  EXPECT_EQ(host.page().cursor_col, 12);
  EXPECT_EQ(host.page().console_attr(), 0x1F);
}

}  // namespace
}  // namespace lx
