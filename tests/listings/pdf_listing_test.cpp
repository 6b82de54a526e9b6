// The sorted listing on the PDF printer reads back as the text printout.

#include <gtest/gtest.h>

#include "tests/listings/listings_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::listings::testing {
namespace {

TEST(PdfListing, ReadsBackAsPrinted) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  ListingsFlow session;
  std::vector<data::ClientLedger> clients;
  for (int n = 1; n <= 80; ++n) clients.push_back(account("CLIENT " + std::to_string(n), std::to_string(n), "SELF", n * 10.5));
  session.store_clients(clients);
  session.past_printer_note().choose("2");
  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  const auto pdf = lx::testing::expect_pdf_reads_back(session.host(), session.data().program_directory());
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), 2);  // 82 lines: more than one sheet holds
}

}  // namespace
}  // namespace lx::listings::testing
