// The screen preview that scrolls past before each printed summary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/summary_reports.h"
#include "tests/summary/summary_flow.h"

namespace lx::summary::testing {
namespace {

// The steps up to the menu run on the flow's files; the test then looks at
// the screen the preview leaves, which the end of a whole run would clear.
class SummaryPreview : public ::testing::Test {
 protected:
  SummaryFlow flow;

  void preview(const std::vector<data::ClientLedger>& clients, const std::string& choice) {
    flow.store_clients(clients);
    data::LedgerFile ledger(flow.data().data_file("LXACCTS.DAT"));
    LedgerReportRun run(flow.host(), kSummaryFrame, ledger, static_cast<int>(clients.size()), 500.0F,
                        kSummaryReports);
    flow.choose(choice);
    perform_step(kSummarySteps, run, Step::Loading);
    perform_step(kSummarySteps, run, Step::Sorting);
    ASSERT_EQ(perform_step(kSummarySteps, run, Step::Menu), Step::Preview);
    EXPECT_EQ(perform_step(kSummarySteps, run, Step::Preview), Step::Printing);
  }
  std::string row(int r, int from, int length) { return flow.page().text_at(r, from, length); }
};

TEST_F(SummaryPreview, PositiveBalancesStartLowOnTheScreenAndScrollUp) {
  preview({account("Dunn", "0004", "SELF", 40), account("Abel", "0001", "INS", 10), account("Nil", "0009", "", 0),
           account("Cole", "0003", "CO", 1234.5), account("Bray", "0002", "SELF", 500.01)},
          "1");

  // Four lines from row 23, column 3: two scrolls move the first to row 21.
  EXPECT_EQ(row(21, 3, 53), "INS  0001 Abel                          $       10.00");
  EXPECT_EQ(row(22, 1, 74), "SELF 0002 Bray                          $      500.01 <<**** [Over Limits]");
  EXPECT_EQ(row(23, 1, 74), "CO   0003 Cole                          $    1,234.50 <<**** [Over Limits]");
  EXPECT_EQ(row(24, 1, 53), "SELF 0004 Dunn                          $       40.00");
  EXPECT_EQ(flow.page().attr_at(24, 1), 0x7F);
  EXPECT_EQ(flow.page().attr_at(22, 74), 0x7F);
  EXPECT_EQ(flow.page().cursor_row, 25);
  EXPECT_EQ(flow.page().cursor_col, 1);
}

TEST_F(SummaryPreview, OtherListingsGoOnFromWhereTheMenuLeftTheCursor) {
  preview({account("Abel", "0001", "INS", 10), account("Nil", "0009", "", 0), account("Owed", "0005", "X", -7.5)},
          "3");

  EXPECT_EQ(row(15, 1, 53), "X    0005 Owed                          $       -7.50");
  EXPECT_EQ(row(16, 1, 53), "     0009 Nil                           $        0.00");
  EXPECT_EQ(flow.page().cursor_row, 17);
  EXPECT_FALSE(flow.page_shows("Abel"));
}

TEST_F(SummaryPreview, StoredControlBytesShowAsGlyphs) {
  preview({account("A\x07" "B", "0001", "", 10)}, "2");

  EXPECT_EQ(flow.page().cell(15, 12).ch, 7);
  EXPECT_TRUE(flow.host().tones().empty());  // the bell byte did not ring
}

}  // namespace
}  // namespace lx::summary::testing
