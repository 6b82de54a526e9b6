// The client list on the PDF printer reads back as the text printout, page
// for page.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/clients/client_flow.h"
#include "tests/support/pdf_printout.h"

namespace lx::clients::testing {
namespace {

// With a duplicate (its error lines, then the list under its three heading
// lines), and without (the later pages' heading the widest line).
TEST(PdfClientList, ReadsBackAsPrinted) {
  if (!lx::testing::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  struct Case {
    bool duplicate;
    std::vector<std::string> answers;  // after the start: no adding, printer ready, ...
  };
  for (const Case& c : {Case{true, {"NO", "Y", "Y", "Y"}}, Case{false, {"NO", "Y", "N", "Y", "Y"}}}) {
    ClientFlow session;
    std::vector<data::ClientLedger> clients;
    char number[8];
    for (int n = 1; n <= 70; ++n) {
      std::snprintf(number, sizeof number, "%04d", n);
      clients.push_back(client("CLIENT " + std::string(number), c.duplicate && n == 7 ? "0003" : number, "R"));
    }
    session.store_ledgers(clients);
    session.past_start();
    for (const std::string& answer : c.answers) session.host().answer(answer);
    ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE") << session.host().page().dump();
    const auto pdf = lx::testing::expect_pdf_reads_back(session.host(), session.data().program_directory());
    EXPECT_EQ(lx::testing::pdf_page_count(pdf), 2) << c.duplicate;
  }
}

}  // namespace
}  // namespace lx::clients::testing
