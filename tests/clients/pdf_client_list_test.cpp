// The client list on the PDF printer reads back as the text printout, page
// for page.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/clients/client_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::clients::testing {
namespace {

TEST(PdfClientList, ReadsBackAsPrinted) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  ClientFlow session;
  std::vector<data::ClientLedger> clients;
  char number[8];
  for (int n = 1; n <= 70; ++n) {
    std::snprintf(number, sizeof number, "%04d", n);
    clients.push_back(client("CLIENT " + std::string(number), n == 7 ? "0003" : number, "R"));
  }
  session.store_ledgers(clients);
  session.past_start();
  // No adding, printer ready, print the list with its duplicate, back to the menu.
  session.host().answer("NO").answer("Y").answer("Y").answer("Y");
  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  const auto pdf = lx::testing::expect_pdf_reads_back(session.host().printed_lines(), session.data().program_directory());
  EXPECT_EQ(lx::testing::pdf_page_count(pdf), 2);
}

}  // namespace
}  // namespace lx::clients::testing
