// Start-up: the printer note, no clients at all, and data the listings
// cannot work from.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/listings/listings_flow.h"

namespace lx::listings::testing {
namespace {

using lx::testing::Location;

TEST(ListingsStart, PrinterNoteInCompressedPrintWidth) {
  ListingsFlow session;
  session.store_clients({account("Abel", "0001", "", 1)});

  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(1, 20, 39), "[ From Main Menu Section #5  ver 3.00 ]");
  EXPECT_EQ(session.page().text_at(5, 27, 18), "80 Column Printers");
  EXPECT_EQ(session.page().attr_at(6, 44), 0xAE);  // "REQUIRED" blinking yellow on green
  EXPECT_EQ(session.host().printer().width(), 140);
}

TEST(ListingsStart, NoClientsShowsTheNoRecordsScreenThenEjectsThePage) {
  ListingsFlow waiting;
  waiting.run_until_waiting();
  EXPECT_TRUE(waiting.page_shows("Tap any key to return to the Main Menu")) << waiting.page().dump();
  EXPECT_EQ(waiting.page().text_at(1, 20, 39), "[ From Main Menu Section #5  ver 3.00 ]");

  ListingsFlow session;
  session.host().type(" ");
  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.printed(), std::vector<std::string>{"\f"});
}

TEST(ListingsStart, DataItCannotWorkFromSendsTheOperatorBackWithANotice) {
  struct Case {
    const char* what;
    Location location;
    float ledger_count;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"location never set up", Location::NeverSetUp, 0, "Please run item 7 of the main menu (SETUP) first."},
      {"damaged count", Location::SetUp, std::numeric_limits<float>::infinity(), "No listing can be printed"},
      {"count below zero", Location::SetUp, -1, "No listing can be printed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListingsFlow waiting(500.0F, c.location);
    if (c.location == Location::SetUp) waiting.data().set_ledger_count(c.ledger_count);
    waiting.run_until_waiting();
    EXPECT_TRUE(waiting.page_shows(c.notice)) << waiting.page().dump();

    ListingsFlow session(500.0F, c.location);
    if (c.location == Location::SetUp) session.data().set_ledger_count(c.ledger_count);
    session.host().type(" ");
    const ScriptedOutcome outcome = session.run_to_end();
    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_TRUE(session.printed().empty());
  }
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
