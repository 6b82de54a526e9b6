// The three printed summaries, the menu's choices and the end of a run.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/summary/summary_flow.h"

namespace lx::summary::testing {
namespace {

using Lines = std::vector<std::string>;

// Flag amount 500: one client exactly at it, one a cent above, a zero, a
// credit, and file numbers that sort as texts ("100" before "20").
std::vector<data::ClientLedger> office_clients() {
  // Stored out of order so that the sort has work to do. Compared as texts the file numbers run
  // 0005, 0012, 0130, 100, 20; compared as numbers, 20 would come before 100 and 0130.
  return {account("Baker & Sons", "20", "SELF", 500.00), account("Adams Ltd", "100", "INS", 500.01),
          account("Carter", "0012", "SELF", 0), account("Davis", "0005", "", -25),
          account("Evans", "0130", "CO", 1234.5)};
}

// These three rows are whole as they stand, because none of their balances is above the flag
// amount. Baker at exactly 500.00 stays unmarked, while Adams at 500.01 gets the mark, so the test
// is "above", not "at or above".
const std::string kDavis = "         0005 Davis                                  $      -25.00";
const std::string kCarter = "         0012 Carter                          SELF   $        0.00";
const std::string kBaker = "         20   Baker & Sons                    SELF   $      500.00";

// Runs the same five clients through each listing and compares the whole printout, so a missing,
// extra or misplaced row fails as surely as a wrong amount.
TEST(PrintedSummary, EachChoiceListsItsClientsInFileNumberOrderWithItsMark) {
  struct Case {
    std::string choice;
    Lines lines;
  };
  // Each printout is the heading, an empty line, the rows and a closing form feed. The mark
  // differs by listing: choice 1 puts two blanks before the stars, choice 2 puts " <<" there.
  // Typed 2.5 must give listing 2; rounding halves upward would give listing 3, with Davis and
  // Carter alone.
  const std::vector<Case> cases = {
      {"1",
       {"         " + kHeadingDateAndTime + "   ** Listing of POSITIVE Values ONLY **", "",
        "         0130 Evans                           CO     $    1,234.50  **** [Over Limits]",
        "         100  Adams Ltd                       INS    $      500.01  **** [Over Limits]", kBaker, "\f"}},
      {"2",
       {"         " + kHeadingDateAndTime + "    ** Listing of ALL Values **", "", kDavis, kCarter,
        "         0130 Evans                           CO     $    1,234.50 <<**** [Over Limits]",
        "         100  Adams Ltd                       INS    $      500.01 <<**** [Over Limits]", kBaker, "\f"}},
      {"3", {"         " + kHeadingDateAndTime + "    ** Listing of ZERO & NEGATIVE Values **", "", kDavis, kCarter, "\f"}},
      // A choice is rounded half to even, as every typed whole number is.
      {"2.5",
       {"         " + kHeadingDateAndTime + "    ** Listing of ALL Values **", "", kDavis, kCarter,
        "         0130 Evans                           CO     $    1,234.50 <<**** [Over Limits]",
        "         100  Adams Ltd                       INS    $      500.01 <<**** [Over Limits]", kBaker, "\f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("choice " + c.choice);
    SummaryFlow session;
    session.store_clients(office_clients());
    // The keys are queued before the run starts, in the order the program asks for them: first the
    // printer note, then the menu.
    session.past_printer_note().choose(c.choice);

    const ScriptedOutcome outcome = session.run_to_end();

    // A finished run hands over to the main menu program. If it stopped on an error instead, the
    // message shows that error.
    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_EQ(session.printed(), c.lines);
  }
}

// A balance that is not a number could be owed or not: it is in both
// one-sided summaries, shown as damaged and never marked, where the sign
// tests alone would leave it out of both.
TEST(PrintedSummary, ADamagedBalanceIsInEveryChoiceShownAsDamaged) {
  // Full rows without a mark. Only Cole, at 600 against the flag amount of 500, has one added in
  // the cases below.
  const std::string abel = "         0001 Abel                            INS    $       10.00";
  const std::string baker = "         0002 Baker                           SELF         DAMAGED";
  const std::string cole = "         0003 Cole                            INS    $      600.00";
  const std::string dunn = "         0004 Dunn                            SELF         DAMAGED";
  struct Case {
    std::string choice;
    Lines lines;
  };
  // Abel and Cole are owed amounts, so choice 3 drops both and keeps just the two damaged rows.
  // Choices 1 and 2 hold the same four clients and differ only in heading and mark.
  const std::vector<Case> cases = {
      {"1",
       {"         " + kHeadingDateAndTime + "   ** Listing of POSITIVE Values ONLY **", "", abel, baker,
        cole + "  **** [Over Limits]", dunn, "\f"}},
      {"2",
       {"         " + kHeadingDateAndTime + "    ** Listing of ALL Values **", "", abel, baker,
        cole + " <<**** [Over Limits]", dunn, "\f"}},
      {"3", {"         " + kHeadingDateAndTime + "    ** Listing of ZERO & NEGATIVE Values **", "", baker, dunn, "\f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("choice " + c.choice);
    SummaryFlow session;
    // Both kinds of unusable figure are covered: a NaN fails every ordered comparison, while
    // infinity compares as above zero and above 500 and must still print as DAMAGED with no mark.
    session.store_clients({account("Abel", "0001", "INS", 10),
                           account("Baker", "0002", "SELF", std::numeric_limits<double>::quiet_NaN()),
                           account("Cole", "0003", "INS", 600),
                           account("Dunn", "0004", "SELF", std::numeric_limits<double>::infinity())});
    // This key has to be queued first, since the notice comes up ahead of the printer note.
    session.host().type(" ");  // past the notice naming them
    session.past_printer_note().choose(c.choice);

    const ScriptedOutcome outcome = session.run_to_end();

    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_EQ(session.printed(), c.lines);
  }
}

// With the flag amount at -100, a balance of -25 is above it and is marked, while -150 is below it
// and is not. Under the usual 500 neither credit would be marked.
TEST(PrintedSummary, CreditsAreMarkedOnlyUnderALowerFlagAmount) {
  SummaryFlow session(-100.0F);
  session.store_clients({account("Owes Us", "0001", "", -150), account("Small Credit", "0002", "", -25)});
  session.past_printer_note().choose("3");

  session.run_to_end();

  EXPECT_EQ(session.printed(),
            (Lines{"         " + kHeadingDateAndTime + "    ** Listing of ZERO & NEGATIVE Values **", "",
                   "         0001 Owes Us                                $     -150.00",
                   "         0002 Small Credit                           $      -25.00 <<**** [Over Limits]", "\f"}));
}

// Balances of 0 and -10 both fail the positive test, yet the page is still headed and ejected.
// That sets an empty listing apart from choice 4, which sends nothing to the printer.
TEST(PrintedSummary, PositiveListingWithNobodyOwingIsTheHeadingAlone) {
  SummaryFlow session;
  session.store_clients({account("Paid Up", "0001", "", 0), account("In Credit", "0002", "", -10)});
  session.past_printer_note().choose("1");

  session.run_to_end();

  EXPECT_EQ(session.printed(),
            (Lines{"         " + kHeadingDateAndTime + "   ** Listing of POSITIVE Values ONLY **", "", "\f"}));
}

// Each control byte becomes one blank rather than being dropped, so the columns keep their places:
// the file number with a carriage return inside prints as "00 1", still four wide.
TEST(PrintedSummary, StoredControlBytesPrintAsBlanks) {
  SummaryFlow session;
  // The file number's literal is split because a hex escape takes in every hex digit after it;
  // joined up, the 1 would become part of the escape.
  session.store_clients({account("Bad\x0c" "Name\x07", "00\x0d" "1", "A\x1b", 10)});
  session.past_printer_note().choose("2");

  session.run_to_end();

  // Heading, empty line, one row and form feed make four. The assertion ends the test before index
  // 2 is read from a shorter printout.
  ASSERT_EQ(session.printed().size(), 4U);
  EXPECT_EQ(session.printed()[2], "         00 1 Bad Name                        A      $       10.00");
}

// Leaving by the menu must not waste a sheet: no heading and no form feed either.
TEST(SummaryMenu, ChoiceFourPrintsNothingAtAll) {
  SummaryFlow session;
  session.store_clients(office_clients());
  session.past_printer_note().choose("4");

  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  EXPECT_TRUE(session.printed().empty());
}

// Covers both edges of the range 1 to 4, a negative number, an empty entry and a number too large
// for a 32-bit integer, which must be refused like the others and not stop the run.
TEST(SummaryMenu, ANumberOffTheMenuBeepsAndTheMenuComesBack) {
  for (const std::string refused : {"0", "5", "-1", "", "99999999999"}) {
    SCOPED_TRACE("typed \"" + refused + "\"");
    SummaryFlow session;
    session.store_clients(office_clients());
    // The 4 answers the menu when it comes back, giving the run a way to end after the refusal.
    session.past_printer_note().choose(refused).choose("4");

    const ScriptedOutcome outcome = session.run_to_end();

    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
    EXPECT_TRUE(session.printed().empty());
    // Four tones make one tune, so a second refusal would show as a higher count. The assertion
    // also guards the read of the first tone below.
    ASSERT_EQ(session.host().tones().size(), 4U);  // the beep tune, once
    EXPECT_EQ(session.host().tones()[0].frequency, 100);
  }
}

TEST(SummaryMenu, MenuWaitsUnderTheSortsGapsForItsChoice) {
  SummaryFlow session;
  std::vector<data::ClientLedger> clients;
  for (int n = 1; n <= 10; ++n) clients.push_back(account("Client", std::to_string(n), "", n));
  session.store_clients(clients);
  session.past_printer_note();

  // No choice is queued, so the run stops at the menu and leaves its screen in place to be looked
  // at.
  session.run_until_waiting();

  const ScreenPage& page = session.page();
  // The arguments are row, column and length: this title is 33 characters long and starts at row
  // 9, column 24.
  EXPECT_EQ(page.text_at(9, 24, 33), "[ Select Which is to be Printed ]");
  EXPECT_EQ(page.text_at(11, 15, 30), "1 .. Positive Amounts Due Only");
  EXPECT_EQ(page.text_at(12, 15, 42), "2 .. ALL Values, Positive / Zero / Credits");
  EXPECT_EQ(page.text_at(13, 15, 36), "3 .. Negative or CREDIT amounts only");
  EXPECT_EQ(page.text_at(18, 34, 13), "[ Main Menu ]");
  EXPECT_EQ(page.text_at(20, 15, 24), "4 .. Return to MAIN MENU");
  EXPECT_EQ(page.attr_at(20, 15), 0x4F);
  EXPECT_EQ(page.cursor_row, 14);
  EXPECT_EQ(page.cursor_col, 65);
  EXPECT_EQ(page.console_attr(), 0x1F);
}

}  // namespace
}  // namespace lx::summary::testing
