// The summary on the PDF printer reads back as the text printout.

#include <gtest/gtest.h>

#include "tests/summary/summary_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::summary::testing {
namespace {

// The balances stand on both sides of the flow's default flag amount of 500: 500.00 just at it,
// 500.01 just over, one negative, so flagged and plain rows can both reach the paper.
TEST(PdfSummary, ReadsBackAsPrinted) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  SummaryFlow session;
  session.store_clients({account("Baker & Sons", "20", "SELF", 500.00), account("Adams Ltd", "100", "INS", 500.01),
                         account("Davis", "0005", "", -25), account("Evans \xC7ie", "0130", "CO", 1234.5)});
  session.past_printer_note().choose("2");
  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  // Poppler must be there by now, as this call reads the PDFs back. It returns the A4 file at the
  // announced pitch, whose page count is checked next.
  const auto pdf = lx::testing::expect_pdf_reads_back(session.host(), session.data().program_directory());
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), 1);
}

}  // namespace
}  // namespace lx::summary::testing
