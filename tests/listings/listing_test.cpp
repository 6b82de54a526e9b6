// The three sorted listings, the menu's choices and the end of a run.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/listings/listings_flow.h"

namespace lx::listings::testing {
namespace {

using Lines = std::vector<std::string>;

// Flag amount 500. Names in both cases, three clients paying alike, a closed
// file, and file numbers that sort as texts ("100" before "20").
std::vector<data::ClientLedger> office_clients() {
  data::ClientLedger closed = account("Zeta Corp", "100", "INS", 500.01);
  closed.status = "C";
  return {account("alpha inc", "20", "SELF", 500.00), closed, account("Mid Co", "0012", "SELF", 0),
          account("Beta", "0005", "SELF", -25)};
}

const std::string kAlpha = "         20   alpha inc                       SELF   $      500.00";
const std::string kZeta = "         100  Zeta Corp                       INS    $      500.01  **** [Over Limits]";
const std::string kMid = "         0012 Mid Co                          SELF   $        0.00";
const std::string kBeta = "         0005 Beta                            SELF   $      -25.00";

TEST(SortedListing, EachKeyListsEveryClientInItsOrder) {
  struct Case {
    std::string choice;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"1", {"         " + kHeadingDateAndTime + "   ** Listing by FILE NUMBER **", "", kBeta, kMid, kZeta, kAlpha, "\f"}},
      // Capitals before small letters.
      {"2", {"         " + kHeadingDateAndTime + "   ** Listing by FILE NAME **", "", kBeta, kMid, kZeta, kAlpha, "\f"}},
      // The three who pay alike come out in the order the suite's sort gives
      // equal keys: records 4, 1, 3.
      {"3",
       {"         " + kHeadingDateAndTime + "   ** Listing by PAYMENT RESPONSIBILITY **", "", kZeta, kBeta, kAlpha, kMid,
        "\f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("choice " + c.choice);
    ListingsFlow session;
    session.store_clients(office_clients());
    session.past_printer_note().choose(c.choice);

    const ScriptedOutcome outcome = session.run_to_end();

    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_EQ(session.printed(), c.lines);
  }
}

TEST(SortedListing, ADamagedBalanceIsShownAsDamagedAndNeverOverTheLimit) {
  ListingsFlow session;
  session.store_clients({account("Abel", "0001", "INS", std::numeric_limits<double>::infinity()),
                         account("Baker", "0002", "SELF", std::numeric_limits<double>::quiet_NaN())});
  session.host().type(" ");  // past the notice naming them
  session.past_printer_note().choose("1");

  session.run_to_end();

  EXPECT_EQ(session.printed(), (Lines{"         " + kHeadingDateAndTime + "   ** Listing by FILE NUMBER **", "",
                                      "         0001 Abel                            INS          DAMAGED",
                                      "         0002 Baker                           SELF         DAMAGED", "\f"}));
}

// Below a limit of minus infinity every balance would be "over" it, and
// nothing is over NaN: a damaged limit marks nobody, as its notice says.
TEST(SortedListing, ADamagedFlagAmountMarksNobody) {
  for (const float flag : {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(flag);
    ListingsFlow session(flag);
    session.store_clients({account("Abel", "0001", "INS", 10)});
    session.host().type(" ");  // past the notice naming it
    session.past_printer_note().choose("1");

    session.run_to_end();

    ASSERT_EQ(session.printed().size(), 4U);
    EXPECT_EQ(session.printed()[2], "         0001 Abel                            INS    $       10.00");
  }
}

TEST(SortedListing, NamesCompareWithTheirTrailingBlanksByCharacterCode) {
  ListingsFlow session;
  session.store_clients({account("Ann-Marie", "0001", "", 1), account("Ann", "0002", "", 2),
                         account("Ann Lee", "0003", "", 3)});
  session.past_printer_note().choose("2");

  session.run_to_end();

  ASSERT_EQ(session.printed().size(), 6U);
  // A blank (32) comes before "-" (45); "Ann" is "Ann" and 27 blanks.
  EXPECT_EQ(session.printed()[2].substr(9, 12), "0002 Ann    ");
  EXPECT_EQ(session.printed()[3].substr(9, 12), "0003 Ann Lee");
  EXPECT_EQ(session.printed()[4].substr(9, 12), "0001 Ann-Mar");
}

TEST(ListingsMenu, ChoiceFourStillEjectsThePage) {
  ListingsFlow session;
  session.store_clients(office_clients());
  session.past_printer_note().choose("4");

  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.printed(), Lines{"\f"});
}

TEST(ListingsMenu, ANumberOffTheMenuClearsTheScreenBeepsAndAsksAgain) {
  for (const std::string refused : {"0", "7", "-3", "", "1e12"}) {
    SCOPED_TRACE("typed \"" + refused + "\"");
    ListingsFlow session;
    session.store_clients(office_clients());
    session.past_printer_note().choose(refused).choose("1");

    const ScriptedOutcome outcome = session.run_to_end();

    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
    ASSERT_EQ(session.host().tones().size(), 4U);  // the beep tune, once
    EXPECT_EQ(session.host().tones()[3].frequency, 900);
    ASSERT_EQ(session.printed().size(), 7U);  // then the listing chosen after it, once
    EXPECT_EQ(session.printed()[2], kBeta);
  }
}

TEST(ListingsMenu, MenuUnderTheReservedWindowAndTheMenuComesBackAfterARefusal) {
  for (const bool after_refusal : {false, true}) {
    SCOPED_TRACE(after_refusal ? "after a refusal" : "first menu");
    ListingsFlow session;
    session.store_clients(office_clients());
    session.past_printer_note();
    if (after_refusal) session.choose("9");

    session.run_until_waiting();

    const ScreenPage& page = session.page();
    EXPECT_EQ(page.text_at(1, 20, 39), "[ From Main Menu Section #5  ver 3.00 ]");
    EXPECT_EQ(page.text_at(2, 26, 27), "[ Reserved for Future Use ]");
    EXPECT_EQ(page.text_at(4, 11, 59), std::string(59, ' '));
    EXPECT_EQ(page.attr_at(4, 11), 0x5F);
    EXPECT_EQ(page.text_at(9, 19, 42), "[ Select Which is to be Sorted & Printed ]");
    EXPECT_EQ(page.text_at(11, 15, 36), "1 .. File NUMBER on the Ledger Sheet");
    EXPECT_EQ(page.text_at(12, 15, 34), "2 .. File NAME on the Ledger Sheet");
    EXPECT_EQ(page.text_at(13, 15, 27), "3 .. Payment Responsibility");
    EXPECT_EQ(page.text_at(20, 15, 24), "4 .. Return to MAIN MENU");
    EXPECT_EQ(page.cursor_row, 14);
    EXPECT_EQ(page.cursor_col, 65);
    EXPECT_EQ(page.console_attr(), 0x1F);
    EXPECT_EQ(page.text_at(10, 12, 20), std::string(20, ' '));  // loading comes after the choice
  }
}

}  // namespace
}  // namespace lx::listings::testing
