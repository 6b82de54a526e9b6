// The ledger sheets on the PDF printer: the text comes back as printed, a
// change of paper starts a page, and line n of a sheet lands where the
// dot-matrix printer put it, 6 lines to the inch from its top of form.

#include <cmath>

#include "tests/posting/posting_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::posting::testing {
namespace {

using lx::terminal::Paper;

// The line of its sheet a word's box stands on (from 1), or 0 when it is
// not within a line's band.
int line_of(const lx::testing::WordBox& word) {
  const double centre = (word.y_min + word.y_max) / 2;
  const double line = (centre - 24) / 12 + 0.5;  // line 1 spans 1/3 to 1/2 inch
  return std::abs(line - std::round(line)) < 0.1 ? static_cast<int>(std::round(line)) : 0;
}

TEST(PdfSheets, ReadBackAsPrintedWithEachLineOnItsRow) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME TOOL & DIE", 100, 55, 5, 400}, {"0031", "COLE", 0, 10, 2, 0}});
  flow.store_batch({entry("0012", "3", "T", 2, 50, 100), entry("0012", "4", "R", 0, 0, 30),
                    entry("0031", "5", "M", 0, 0, 12.5)});
  flow.past_start().sheet();
  flow.host().type(" ");  // the change of paper on ACME's second entry
  flow.sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.host().page().dump();

  const auto a4 = lx::testing::expect_pdf_reads_back(flow.host(), flow.data().program_directory());
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    const auto pdf = paper == Paper::A4 ? a4 : a4.parent_path() / "letter.pdf";
    ASSERT_EQ(lx::testing::pdf_page_count(pdf), 3) << pdf;  // two sheets of ACME's, one of COLE's
    struct Row {
      int page;
      std::string text;
      int line;
    };
    for (const Row& row : std::vector<Row>{{1, "ACME TOOL", 56},
                                           {1, "Opening Amounts", 57},
                                           {1, "[ Time ]", 58},
                                           {2, "[ Receipts ]", 1},
                                           {2, "Closing Amounts", 2},
                                           {2, "******************", 3},
                                           {3, "COLE", 11},
                                           {3, "[ Misc ]", 13}}) {
      int found = 0;
      for (const auto& word : lx::testing::pdf_words(pdf)) {
        if (word.page != row.page || word.text.find(row.text) == std::string::npos) continue;
        EXPECT_EQ(line_of(word), row.line) << row.text << " on " << pdf << " at y " << word.y_min;
        ++found;
      }
      EXPECT_EQ(found, 1) << row.text << " on page " << row.page << " of " << pdf;
    }
  }
}

}  // namespace
}  // namespace lx::posting::testing
