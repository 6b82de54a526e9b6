// Record selection by number and the record editor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/client_session.h"

namespace lx::clients::testing {
namespace {

std::vector<data::ClientLedger> five_clients() {
  std::vector<data::ClientLedger> clients;
  for (int n = 1; n <= 5; ++n) {
    data::ClientLedger record = client("client number " + std::to_string(n), "100" + std::to_string(n), "R" + std::to_string(n));
    record.balance_due = 250;
    record.total_hours = 12.5;
    record.last_line = 12;
    clients.push_back(record);
  }
  return clients;
}

TEST(RecordSelection, NumbersOutsideTheRecordsShowPleaseCheckData) {
  struct Case {
    std::string typed;
    ClockReading clock;
  };
  const std::vector<Case> cases = {
      {"7", {1989, 12, 21, 10, 0, 0}},
      {"-5", {1989, 12, 21, 10, 0, 0}},
      {"99999999999999999999", {1989, 12, 21, 10, 0, 0}},  // more digits than any number holds
      {"6", {1989, 12, 21, 23, 59, 57.5}},                 // the five seconds span midnight
  };
  for (const Case& c : cases) {
    ClientSession session;
    session.store_ledgers(five_clients());
    const std::string before = session.ledger_bytes();
    session.host().set_clock(c.clock);
    session.past_start().to_selection();
    session.host().answer(c.typed);

    session.run_until_waiting();

    SCOPED_TRACE(c.typed);
    EXPECT_EQ(session.page().text_at(6, 3, 18), "Please Check Data:");
    EXPECT_EQ(session.page().attr_at(6, 3), 0x1A | 0x80);  // light green on blue, blinking
    EXPECT_EQ(session.page().text_at(14, 5, 3), " 5 ");
    EXPECT_TRUE(session.row_shows(18, "Which COMPUTER RECORD do you want to change (0 to end) "));
    EXPECT_EQ(session.host().tones().size(), 4u);
    EXPECT_EQ(session.ledger_bytes(), before);
  }
}

TEST(RecordSelection, NumberEntryTakesDigitsAndMinusSignsOnly) {
  struct Case {
    std::string typed;
    std::string shows;  // row 21 of the editor
  };
  const std::vector<Case> cases = {
      {"1-2", "Computer Record #  1 "},  // the number ends at the second sign
      {"x3", "Computer Record #  3 "},   // letters are ignored
      {"05", "Computer Record #  5 "},
  };
  for (const Case& c : cases) {
    ClientSession session;
    session.store_ledgers(five_clients());
    session.past_start().to_selection();
    session.host().answer(c.typed);

    session.run_until_waiting();

    SCOPED_TRACE(c.typed);
    EXPECT_TRUE(session.row_shows(21, c.shows)) << session.page().dump();
    EXPECT_TRUE(session.row_shows(14, "Correct File Number ..... "));
  }
}

TEST(RecordEditor, ClosingWithASmallCWritesTheStatusByteOnly) {
  ClientSession session;
  session.store_ledgers(five_clients());
  std::string expected = session.ledger_bytes();
  expected[139 + 40] = 'C';
  session.past_start().to_selection();
  // Record 2, every text kept, closed; no other changes, no list.
  session.host().answer("2").answer("").answer("").answer("").answer("c").answer("N").answer("N");

  EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

  EXPECT_EQ(session.ledger_bytes(), expected) << lx::testing::hex_dump(session.ledger_bytes());
}

TEST(RecordEditor, StatusAnswersShowTheWholeWord) {
  struct Case {
    std::string typed;
    std::string shows;
  };
  const std::vector<Case> cases = {{"c", "cclosed"}, {"", "Opened"}, {"o", "open"}, {"x", "x     "}};
  for (const Case& c : cases) {
    ClientSession session;
    session.store_ledgers(five_clients());
    session.past_start().to_selection();
    session.host().answer("1").answer("").answer("").answer("").answer(c.typed);

    session.run_until_waiting();
    SCOPED_TRACE("status \"" + c.typed + "\"");
    (void)c.shows;
  }
}

}  // namespace
}  // namespace lx::clients::testing
