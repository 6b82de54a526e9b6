// Start-up: the printer note, no clients at all, and data the summaries
// cannot work from.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/summary/summary_flow.h"

namespace lx::summary::testing {
namespace {

using lx::testing::Location;

TEST(SummaryStart, PrinterNoteInCompressedPrintWidth) {
  SummaryFlow session;
  session.store_clients({account("Abel", "0001", "", 1)});

  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(1, 18, 43), "[ From Main Menu Section #4  [ ver 3.00 ] ]");
  EXPECT_EQ(session.page().text_at(6, 28, 24), "Compressed Font REQUIRED");
  EXPECT_EQ(session.page().attr_at(5, 27), 0x2F);  // white on green
  EXPECT_EQ(session.host().printer().width(), 140);
}

TEST(SummaryStart, NoClientsShowsTheNoRecordsScreenThenEjectsThePage) {
  SummaryFlow waiting;
  waiting.run_until_waiting();
  EXPECT_TRUE(waiting.page_shows("There are no daily records to process")) << waiting.page().dump();
  EXPECT_EQ(waiting.page().text_at(1, 18, 43), "[ From Main Menu Section #4  [ ver 3.00 ] ]");
  EXPECT_TRUE(waiting.printed().empty());  // nothing before the key

  SummaryFlow session;
  session.host().type(" ");
  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.printed(), std::vector<std::string>{"\f"});
  EXPECT_EQ(session.host().tones().size(), 4U);
}

TEST(SummaryStart, DataItCannotWorkFromSendsTheOperatorBackWithANotice) {
  struct Case {
    const char* what;
    Location location;
    float ledger_count;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"location never set up", Location::NeverSetUp, 0, "Please run item 7 of the main menu (SETUP) first."},
      {"damaged count", Location::SetUp, std::numeric_limits<float>::quiet_NaN(), "No summary can be printed"},
      {"count far too large", Location::SetUp, 1e9F, "No summary can be printed"},
      {"count below zero", Location::SetUp, -1, "No summary can be printed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SummaryFlow waiting(500.0F, c.location);
    if (c.location == Location::SetUp) waiting.data().set_ledger_count(c.ledger_count);
    waiting.run_until_waiting();
    EXPECT_TRUE(waiting.page_shows(c.notice)) << waiting.page().dump();

    SummaryFlow session(500.0F, c.location);
    if (c.location == Location::SetUp) session.data().set_ledger_count(c.ledger_count);
    session.host().type(" ");
    const ScriptedOutcome outcome = session.run_to_end();
    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_TRUE(session.printed().empty());
  }
}

TEST(SummaryStart, AShortClientFileIsReportedThenListedWithTheMissingRecordsEmpty) {
  SummaryFlow session;
  session.store_clients({account("Abel", "0001", "INS", 10)});
  session.data().set_ledger_count(2);
  session.run_until_waiting();
  EXPECT_TRUE(session.page_shows("LXACCTS.DAT holds 1 client records, but 2 are counted.")) << session.page().dump();

  SummaryFlow going_on;
  going_on.store_clients({account("Abel", "0001", "INS", 10)});
  going_on.data().set_ledger_count(2);
  going_on.host().type(" ");
  going_on.past_printer_note().choose("2");
  going_on.run_to_end();

  EXPECT_EQ(going_on.printed(),
            (std::vector<std::string>{
                "         " + kHeadingDateAndTime + "    ** Listing of ALL Values **", "",
                "                                                     $        0.00",
                "         0001 Abel                            INS    $       10.00", "\f"}));
  EXPECT_EQ(going_on.data().data_file_bytes("LXACCTS.DAT").size(), 139U);  // read only
}

}  // namespace
}  // namespace lx::summary::testing
