// The financial editor: correcting the nine totals, NEW ACCOUNT, and the
// confirmation that alone writes the record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/field_codec.h"
#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

// Takes one client through the financial editor and checks the stored file byte by byte. The
// helpers store a record with known totals, queue the way to the editor's first question, and
// build the expected bytes. From there a test either corrects the nine totals one by one or types
// NEW ACCOUNT, which goes straight to the confirmation. The file is read before and after the run,
// so a write that was not confirmed, or one that touches another field, shows up.
constexpr std::size_t kBalanceOffset = 49;

// The totals are not zero, so a kept total can be told from a cleared one.
data::ClientLedger client_with_history() {
  data::ClientLedger record = client("Hollis & Hollis", "4711", "HH");
  record.balance_due = 250;
  record.total_hours = 12.5;
  record.last_line = 12;
  record.total_dollars = 980.75;
  record.reserved.fill('Z');  // whatever another program left there
  return record;
}

// From the start to the financial editor's first question for record 1,
// every text and the status kept.
void to_financial_editor(ClientFlow& session) {
  // After the record number come five empty answers: file number, name, responsibility, status,
  // and the display of the record before and after.
  session.past_start().to_selection();
  session.host().answer("1").answer("").answer("").answer("").answer("").answer("");
}

// Replaces the eight bytes of the first record's balance and leaves the rest alone. The texts and
// status take 41 bytes and one total of 8 comes before the balance, hence offset 49.
std::string with_balance(std::string bytes, double balance) {
  std::vector<std::uint8_t> record(bytes.begin(), bytes.end());
  data::put_double(record, kBalanceOffset, balance);
  return std::string(record.begin(), record.end());
}

TEST(FinancialEditor, OnlyTheTextZeroSetsATotalToZero) {
  struct Case {
    std::string typed;
    double stored;
  };
  const std::vector<Case> cases = {{"0", 0},         {"0.00", 250},  {"-25", -25}, {"1,250", 1},
                                   {"abc", 250},     {"", 250},      {"75.5", 75.5},
                                   {"1e999", 250},   // no total can hold it: no value
                                   {"99999.99", 99999.99}, {"-99999.99", -99999.99}};
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers({client_with_history()});
    const std::string before = session.ledger_bytes();
    to_financial_editor(session);
    session.host().answer("");  // correcting, not NEW ACCOUNT
    session.host().answer("").answer(c.typed);
    for (int row = 3; row <= 9; ++row) session.host().answer("");
    session.host().answer("YES").answer("N").answer("N");

    EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

    SCOPED_TRACE("typed \"" + c.typed + "\"");
    EXPECT_EQ(session.ledger_bytes(), with_balance(before, c.stored))
        << lx::testing::hex_dump(session.ledger_bytes());
  }
}

// A balance the posting could not carry to the cent is told and asked again;
// Enter then keeps the balance as it was.
TEST(FinancialEditor, ABalanceBeyondTheCentsKeptIsAskedAgain) {
  for (const std::string typed : {"100000", "131071.99", "131072", "1234567.89", "-100000", "1e300"}) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    ClientFlow asked;
    asked.store_ledgers({client_with_history()});
    to_financial_editor(asked);
    asked.host().answer("").answer("").answer(typed);
    asked.run_until_waiting();
    EXPECT_EQ(asked.page().text_at(9, 5, 68),
              "  A balance is kept to the cent up to 99,999.99 only: type it again.");

    ClientFlow session;
    session.store_ledgers({client_with_history()});
    const std::string before = session.ledger_bytes();
    to_financial_editor(session);
    session.host().answer("").answer("").answer(typed).answer("75.25");
    for (int row = 3; row <= 9; ++row) session.host().answer("");
    session.host().answer("YES").answer("N").answer("N");
    EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
    EXPECT_EQ(session.ledger_bytes(), with_balance(before, 75.25)) << lx::testing::hex_dump(session.ledger_bytes());
  }
}

// A balance changed here is recorded in the posting history the day it is
// changed, before the record; other totals, and a balance left as it was,
// record nothing.
TEST(FinancialEditor, ABalanceChangedIsRecordedInTheHistoryThatDay) {
  struct Case {
    const char* balance;  // typed at the balance's row
    const char* hours;    // typed at the hours' row
    std::string history;
  };
  const std::vector<Case> cases = {
      {"275.5", "",
       "; change record 1 opening $250.00: 4711 Hollis & Hollis\n"
       "1989-12-21 (4711) Balance due changed outside the posting\n"
       "    assets:receivable:4711 Hollis & Hollis            $25.50\n"
       "    equity:adjustments                               $-25.50\n"
       "\n"},
      {"0", "", "; change record 1 opening $250.00: 4711 Hollis & Hollis\n"
                "1989-12-21 (4711) Balance due changed outside the posting\n"
                "    assets:receivable:4711 Hollis & Hollis          $-250.00\n"
                "    equity:adjustments                               $250.00\n"
                "\n"},
      {"", "14", ""},
      {"250.001", "", ""},  // the same to the cent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("balance \"") + c.balance + "\"");
    ClientFlow session;
    session.store_ledgers({client_with_history()});
    to_financial_editor(session);
    session.host().answer("").answer("").answer(c.balance).answer("").answer("").answer(c.hours);
    for (int row = 6; row <= 9; ++row) session.host().answer("");
    session.host().answer("YES").answer("N").answer("N");
    EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
    const std::filesystem::path history = session.data().data_file("LXHIST.journal");
    EXPECT_EQ(std::filesystem::exists(history) ? lx::testing::whole_file(history) : "", c.history);
  }
}

TEST(FinancialEditor, ShowsTheLinePositionAsAWholeNumber) {
  ClientFlow session;
  session.store_ledgers({client_with_history()});
  to_financial_editor(session);
  // The first empty answer declines NEW ACCOUNT and the next three keep the first three totals, so
  // the run stops at the fourth with the line position already redrawn.
  session.host().answer("").answer("").answer("").answer("");

  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(14, 5, 34), "Line Position of LAST Ledger item.");
  EXPECT_EQ(session.page().text_at(14, 39, 11), "      12   ");
  EXPECT_EQ(session.page().text_at(14, 64, 8), "      12");
  EXPECT_EQ(session.page().text_at(15, 55, 8), "New Amt ");  // the next row asks now
  EXPECT_EQ(session.page().attr_at(13, 37) & 0x80, 0x80);  // the balance row's last dots blink
}

// The status change to "O" waits for the same confirmation as the money, so a refusal leaves the
// closed status in the file too.
TEST(FinancialEditor, NewAccountIsWrittenOnlyAfterYes) {
  struct Case {
    std::string confirmation;
    bool written;
  };
  const std::vector<Case> cases = {{"YES", true}, {"y", true}, {"N", false}, {"", false}, {"NO", false}};
  for (const Case& c : cases) {
    ClientFlow session;
    data::ClientLedger record = client_with_history();
    record.status = "C";
    // The second record shows that the write stays within the first one's 139 bytes.
    session.store_ledgers({record, client("OTHER", "0002")});
    const std::string before = session.ledger_bytes();
    session.past_start().to_selection();
    // Reopened with "o", then the money wiped for a new client.
    session.host().answer("1").answer("").answer("").answer("").answer("o").answer("");
    session.host().answer("new account").answer(c.confirmation);

    session.run_until_waiting();

    SCOPED_TRACE("confirmation \"" + c.confirmation + "\"");
    if (!c.written) {
      EXPECT_EQ(session.ledger_bytes(), before);
      continue;
    }
    std::string expected = before;
    const std::string reset = std::string("Hollis & Hollis") + std::string(15, ' ') + "HH   " + "4711 " + "O" +
                              std::string(72, '\0') + std::string(10, ' ') + std::string(16, '\0');
    // The parts add up to one record: 30 + 5 + 5 + 1 for texts and status, 72 for nine zero
    // totals, then 10 blanks and 16 zero bytes. The 'Z' filler is gone as well.
    expected.replace(0, 139, reset);
    EXPECT_EQ(session.ledger_bytes(), expected) << lx::testing::hex_dump(session.ledger_bytes());
  }
}

// An answer that is neither yes nor no must not count as either: the file stays as it was and the
// same question stands again with an empty field.
TEST(FinancialEditor, ConfirmationAsksAgainOnAnyOtherAnswer) {
  ClientFlow session;
  session.store_ledgers({client_with_history()});
  const std::string before = session.ledger_bytes();
  to_financial_editor(session);
  session.host().answer("NEW ACCOUNT").answer("MAYBE");

  session.run_until_waiting();

  EXPECT_EQ(session.ledger_bytes(), before);
  const std::string prompt = "      Is the displayed new and corrected data O.K.   YES/NO ";
  EXPECT_EQ(session.page().text_at(9, 5, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(session.page().text_at(9, 5 + static_cast<int>(prompt.size()), 5), "     ");  // the refused answer is wiped
}

}  // namespace
}  // namespace lx::clients::testing
