// The audit trail on the PDF printer reads back as the text printout, its
// change of paper a new page.

#include <gtest/gtest.h>

#include "tests/entry/entry_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::entry::testing {
namespace {

TEST(PdfAudit, ReadsBackAsPrinted) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  EntryFlow flow;
  flow.start_printing("2");
  flow.entry_head("5", "12", "", "M").answers({"1", "", ""});
  flow.entry_head("5", "12", "", "R").answers({"120", "101", ""});
  flow.host().type(" ");  // the paper window: the sheet holds two entries
  flow.entry_head("6", "31", "", "M").answers({"7.5", "", ""});
  flow.the_end(true);
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE") << flow.page().dump();
  const auto pdf = lx::testing::expect_pdf_reads_back(flow.host(), flow.data().program_directory());
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), 2);
}

}  // namespace
}  // namespace lx::entry::testing
