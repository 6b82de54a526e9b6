// A file number the daily input would take for another client's is refused
// at adding and at editing: entries typed for one would post to the other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

// Record 1 is "7" and record 2 "ABC", which the daily input reads as 0.
std::vector<data::ClientLedger> office() {
  return {client("SEVEN & CO", "7"), client("LETTERS LTD", "ABC"), client("THIRD", "1003")};
}

struct Refusal {
  std::string typed;
  int other_record;
  std::string other_line;  // that client's number and name as the adding note shows them
};

const std::vector<Refusal> kRefusals = {
    {"0007", 1, "7  SEVEN & CO"},
    {"7.9", 1, "7  SEVEN & CO"},  // the daily input drops the fraction
    {"", 2, "ABC  LETTERS LTD"},
    {"XYZ", 2, "ABC  LETTERS LTD"},
};

TEST(SharedFileValue, AddingRefusesTheNumberNamingTheOtherClientAndAsksAgain) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE("\"" + c.typed + "\"");
    {
      ClientFlow session;
      session.store_ledgers(office());
      const std::string before = session.ledger_bytes();
      session.past_start();
      session.host().answer("YES").answer("NEWCOMER").answer(c.typed);

      session.run_until_waiting();

      EXPECT_EQ(session.page().text_at(6, 11, 60),
                "   The daily input takes this file number for record # " + std::to_string(c.other_record) + ":   ")
          << session.page().dump();
      EXPECT_EQ(session.page().text_at(7, 11, static_cast<int>(c.other_line.size()) + 3), "   " + c.other_line);
      EXPECT_EQ(session.page().cursor_row, 17);
      EXPECT_EQ(session.page().cursor_col, 41);
      EXPECT_EQ(session.page().text_at(17, 41, 5), "_____");
      EXPECT_EQ(session.host().tones().size(), 4u);
      EXPECT_EQ(session.ledger_bytes(), before);
      EXPECT_EQ(session.stored_ledger_count(), 3);
    }
    {
      // A number of its own typed next is taken.
      ClientFlow session;
      session.store_ledgers(office());
      session.past_start();
      session.host().answer("YES").answer("NEWCOMER").answer(c.typed).answer("8").answer("R").answer("YES");
      session.host().answer("Y").answer("N").answer("N");

      EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
      EXPECT_EQ(session.stored_ledger_count(), 4);
      EXPECT_EQ(session.stored_ledger(4).file_number, "8    ");
    }
  }
}

TEST(SharedFileValue, EditingRefusesAChangedNumberOnlyWhenAnotherClientHasItsValue) {
  struct Case {
    int record;
    std::string typed;
    int other_record;  // 0: taken
    std::string other_name;
  };
  const std::vector<Case> cases = {
      {3, "0007", 1, "SEVEN & CO"},
      {3, "XYZ", 2, "LETTERS LTD"},
      {1, "7", 0, ""},    // its own number typed again
      {2, "", 0, ""},     // kept as it is
      {1, "07", 0, ""},   // its own value in another spelling
      {3, "1004", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.record) + " \"" + c.typed + "\"");
    ClientFlow session;
    session.store_ledgers(office());
    const std::string before = session.ledger_bytes();
    session.past_start().to_selection();
    session.host().answer(std::to_string(c.record)).answer(c.typed);

    session.run_until_waiting();

    EXPECT_EQ(session.ledger_bytes(), before);
    if (c.other_record == 0) {
      EXPECT_EQ(session.page().cursor_row, 15) << session.page().dump();  // on to the name
      EXPECT_TRUE(session.host().tones().empty());
      continue;
    }
    EXPECT_EQ(session.page().text_at(6, 5, 25), "Same Client as Record # " + std::to_string(c.other_record))
        << session.page().dump();
    EXPECT_EQ(session.page().text_at(7, 5, static_cast<int>(c.other_name.size())), c.other_name);
    EXPECT_EQ(session.page().cursor_row, 14);
    EXPECT_EQ(session.page().text_at(14, 5, 26), "Correct File Number ..... ");
    EXPECT_EQ(session.host().tones().size(), 4u);
  }
}

}  // namespace
}  // namespace lx::clients::testing
