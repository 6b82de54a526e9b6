// Start-up: the printer note, no clients at all, and data the summaries
// cannot work from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>

#include "tests/summary/summary_flow.h"

namespace lx::summary::testing {
namespace {

// The start both readers share, in the summaries' own words.
const lx::testing::ReaderStart kSummaryStart{summary::run, "[ From Main Menu Section #4  [ ver 3.00 ] ]", 18,
                                             "No summary can be printed"};

// This and the next three tests run the shared reader checks, with the summaries' own entry point
// and wording passed in through kSummaryStart.
TEST(SummaryStart, PrinterNoteInCompressedPrintWidth) { lx::testing::expect_printer_note(kSummaryStart); }

TEST(SummaryStart, NoClientsShowsTheNoRecordsScreenThenEjectsThePage) {
  lx::testing::expect_no_records_screen(kSummaryStart);
}

TEST(SummaryStart, DataItCannotWorkFromSendsTheOperatorBackWithANotice) {
  lx::testing::expect_refused_start(kSummaryStart);
}

TEST(SummaryStart, FiguresThatAreNotNumbersAreNamedBeforeAnythingElse) {
  lx::testing::expect_damaged_figures_named(kSummaryStart);
}

// Two sessions are needed: the first has no keys and stops at the notice so it can be read, the
// second goes past it and prints.
TEST(SummaryStart, AShortClientFileIsReportedThenListedWithTheMissingRecordsEmpty) {
  SummaryFlow session;
  session.store_clients({account("Abel", "0001", "INS", 10)});
  // The count is raised after the one client is stored, so 2 are counted while 1 is held.
  session.data().set_ledger_count(2);
  session.run_until_waiting();
  EXPECT_TRUE(session.page_shows("LXACCTS.DAT holds 1 client records, but 2 are counted.")) << session.page().dump();

  SummaryFlow going_on;
  going_on.store_clients({account("Abel", "0001", "INS", 10)});
  going_on.data().set_ledger_count(2);
  // Answers the notice about the short file, which comes before the printer note.
  going_on.host().type(" ");
  going_on.past_printer_note().choose("2");
  going_on.run_to_end();

  // The missing record prints as a row of blanks with a zero balance. It comes first because its
  // blank file number sorts before "0001".
  EXPECT_EQ(going_on.printed(),
            (std::vector<std::string>{
                "         " + kHeadingDateAndTime + "    ** Listing of ALL Values **", "",
                "                                                     $        0.00",
                "         0001 Abel                            INS    $       10.00", "\f"}));
  // One record is 139 bytes, so the file was not filled up to the two records counted.
  EXPECT_EQ(going_on.data().data_file_bytes("LXACCTS.DAT").size(), 139U);  // read only
}

// A last record cut short is listed with what it holds: the notice says so.
TEST(SummaryStart, AClientRecordCutShortIsSaidToBeListedWithWhatItHolds) {
  SummaryFlow session;
  session.store_clients({account("Abel", "0001", "INS", 10), account("Baker", "0002", "SELF", 20)});
  const std::string whole = session.data().data_file_bytes("LXACCTS.DAT");
  // Keeps 199 of the 278 bytes: the first record whole and 60 bytes of the second. The stream is a
  // temporary, so the file is written and closed before the run opens it.
  std::ofstream(session.data().data_file("LXACCTS.DAT"), std::ios::binary | std::ios::trunc)
      << whole.substr(0, 139 + 60);
  session.run_until_waiting();
  EXPECT_TRUE(session.page_shows("Record 2 is cut short.")) << session.page().dump();
  EXPECT_TRUE(session.page_shows("listed with what it holds")) << session.page().dump();
  // A record that is partly there must not be described as a missing one.
  EXPECT_FALSE(session.page_shows("The missing records are listed empty")) << session.page().dump();
}

}  // namespace
}  // namespace lx::summary::testing
