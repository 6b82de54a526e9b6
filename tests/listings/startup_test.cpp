// Start-up: the printer note, no clients at all, and data the listings
// cannot work from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/listings/listings_flow.h"

namespace lx::listings::testing {
namespace {

// The start both readers share, in the listings' own words.
const lx::testing::ReaderStart kListingsStart{listings::run, "[ From Main Menu Section #5  ver 3.00 ]", 20,
                                              "No listing can be printed"};

TEST(ListingsStart, PrinterNoteInCompressedPrintWidth) { lx::testing::expect_printer_note(kListingsStart); }

TEST(ListingsStart, NoClientsShowsTheNoRecordsScreenThenEjectsThePage) {
  lx::testing::expect_no_records_screen(kListingsStart);
}

TEST(ListingsStart, DataItCannotWorkFromSendsTheOperatorBackWithANotice) {
  lx::testing::expect_refused_start(kListingsStart);
}

TEST(ListingsStart, FiguresThatAreNotNumbersAreNamedBeforeAnythingElse) {
  lx::testing::expect_damaged_figures_named(kListingsStart);
}

TEST(ListingsStart, AShortClientFileIsReportedThenListedWithTheMissingRecordsEmpty) {
  ListingsFlow session;
  session.store_clients({account("Abel", "0001", "INS", 10)});
  session.data().set_ledger_count(2);
  session.host().type(" ");
  session.past_printer_note().choose("1");

  session.run_to_end();

  // The missing record's zero bytes sort first and print as blanks.
  ASSERT_EQ(session.printed().size(), 5U);
  EXPECT_EQ(session.printed()[2], std::string(53, ' ') + "$        0.00");
  EXPECT_EQ(session.printed()[3].substr(9, 9), "0001 Abel");
}

}  // namespace
}  // namespace lx::listings::testing
