// Record selection by number and the record editor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

// Selects one of five stored clients by number and takes it through the record editor, checking
// the screen and the exact bytes of the file. The scripts follow the editor's order: file number,
// name, responsibility, status, the display before and after, then the financial editor and its
// confirmation. Corrections are held back until that confirmation, while closing a record writes
// at once. Most checks therefore compare the file with a copy read before the run. Records are 139
// bytes long, so record n starts at 139 times (n - 1).
std::vector<data::ClientLedger> five_clients() {
  std::vector<data::ClientLedger> clients;
  for (int n = 1; n <= 5; ++n) {
    const std::string digit = std::to_string(n);
    data::ClientLedger record = client("client number " + digit, "100" + digit, "R" + digit);
    record.balance_due = 250;
    record.total_hours = 12.5;
    record.last_line = 12;
    clients.push_back(record);
  }
  return clients;
}

// Five records are stored, so 6 is the first number past the end. Negative numbers -1 to -3 start
// searches, but -5 starts none and is refused like the others. The message stays for about five
// seconds, then the selection asks again.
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
    ClientFlow session;
    session.store_ledgers(five_clients());
    const std::string before = session.ledger_bytes();
    session.host().set_clock(c.clock);
    session.past_start().to_selection();
    session.host().answer(c.typed);

    session.run_until_waiting();

    SCOPED_TRACE(c.typed);
    EXPECT_EQ(session.page().text_at(6, 3, 18), "Please Check Data:");
    EXPECT_EQ(session.page().attr_at(6, 3), 0x1A | 0x80);  // light green on blue, blinking
    // About five seconds went by, also across midnight.
    const auto seconds_of = [](const ClockReading& r) { return r.hour * 3600.0 + r.minute * 60.0 + r.second; };
    double waited = seconds_of(session.host().clock()) - seconds_of(c.clock);
    // Times of day go backwards at midnight: from 86397.5 to about 2.5 is -86395, and adding a
    // day's 86400 seconds gives the 5 that passed.
    if (waited < 0) waited += 86400;
    EXPECT_GE(waited, 4.5);
    // The range allows for the tune and for the steps in which the clock moves.
    EXPECT_LT(waited, 6.0);
    EXPECT_TRUE(session.row_shows(18, "Which COMPUTER RECORD do you want to change (0 to end) "));
    EXPECT_EQ(session.host().tones().size(), 4u);
    EXPECT_EQ(session.ledger_bytes(), before);
  }
}

// A minus sign is accepted because the searches have negative numbers, but only in front: a later
// one ends the number. The script stops at the editor's first question, where row 21 shows which
// record was taken.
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
    ClientFlow session;
    session.store_ledgers(five_clients());
    session.past_start().to_selection();
    session.host().answer(c.typed);

    session.run_until_waiting();

    SCOPED_TRACE(c.typed);
    EXPECT_TRUE(session.row_shows(21, c.shows)) << session.page().dump();
    EXPECT_TRUE(session.row_shows(14, "Correct File Number ..... "));
  }
}

// Closing takes a shorter way than other edits: after "c" the next answer already belongs to the
// question about other changes, with no display before and after, no financial editor and no
// confirmation.
TEST(RecordEditor, ClosingWithASmallCWritesTheStatusByteOnly) {
  ClientFlow session;
  session.store_ledgers(five_clients());
  std::string expected = session.ledger_bytes();
  // The status follows 30 bytes of name, 5 of responsibility and 5 of file number, so it is byte
  // 40 of the record; 139 skips record 1.
  expected[139 + 40] = 'C';
  session.past_start().to_selection();
  // Record 2, every text kept, closed; no other changes, no list.
  session.host().answer("2").answer("").answer("").answer("").answer("c").answer("N").answer("N");

  EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

  EXPECT_EQ(session.ledger_bytes(), expected) << lx::testing::hex_dump(session.ledger_bytes());
}

// Record 3 gets a new number, name and status while its responsibility is kept. The three cases
// differ only in how the script goes on after the status.
TEST(RecordEditor, CorrectionsAreWrittenOnlyByAYesConfirmation) {
  struct Case {
    std::string name;
    std::vector<std::string> after_status;  // before-and-after answer onwards
    bool written;
  };
  const std::vector<std::string> all_totals_kept(9, "");
  // The two empty answers pass the display before and after and decline NEW ACCOUNT; the nine that
  // follow keep the totals.
  std::vector<std::string> confirmed = {"", ""};
  confirmed.insert(confirmed.end(), all_totals_kept.begin(), all_totals_kept.end());
  // The copy is made before "YES" is added, so the two scripts differ only in their last answer.
  std::vector<std::string> refused = confirmed;
  confirmed.push_back("YES");
  refused.push_back("no");
  const std::vector<Case> cases = {
      {"confirmed", confirmed, true},
      {"refused", refused, false},
      {"redo at the before-and-after display", {"redo"}, false},
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers(five_clients());
    const std::string before = session.ledger_bytes();
    session.past_start().to_selection();
    session.host().answer("3").answer("a12").answer("Smith & co").answer("").answer("x");
    for (const std::string& answer : c.after_status) session.host().answer(answer);

    session.run_until_waiting();

    SCOPED_TRACE(c.name);
    if (!c.written) {
      EXPECT_EQ(session.ledger_bytes(), before);
      // Where the run goes next tells the cases apart too: a refusal or REDO returns to record
      // selection, a write leads to the question about other changes.
      EXPECT_TRUE(session.row_shows(18, "Which COMPUTER RECORD do you want to change")) << session.page().dump();
      continue;
    }
    EXPECT_TRUE(session.row_shows(12, "Do you want to make other changes  Y/N ")) << session.page().dump();
    std::string expected = before;
    const std::size_t record3 = 2 * 139;
    expected.replace(record3, 30, "Smith & co" + std::string(20, ' '));  // small letters kept
    // The number field starts at 35, after the name and the responsibility. Bytes 30 to 34 are not
    // replaced, so the kept "R3" is checked as well.
    expected.replace(record3 + 35, 5, "A12  ");                           // in capitals
    expected[record3 + 40] = 'X';                                         // counts as open
    EXPECT_EQ(session.ledger_bytes(), expected) << lx::testing::hex_dump(session.ledger_bytes());
  }
}

// The cases put REDO at the first, second, third and fourth question in turn, and in different
// letter cases. The further the script gets, the more corrections are pending that have to be
// dropped.
TEST(RecordEditor, RedoAtAnyQuestionWritesNothingAndSelectsAgain) {
  // Corrections typed before the REDO must not reach the file.
  const std::vector<std::vector<std::string>> cases = {
      {"redo"},
      {"9999", "Redo"},
      {"9999", "NEW NAME", "REDO"},
      {"9999", "NEW NAME", "NN", "redo"},
  };
  for (const std::vector<std::string>& answers : cases) {
    ClientFlow session;
    session.store_ledgers(five_clients());
    const std::string before = session.ledger_bytes();
    session.past_start().to_selection();
    session.host().answer("2");
    for (const std::string& answer : answers) session.host().answer(answer);

    session.run_until_waiting();

    SCOPED_TRACE("REDO at question " + std::to_string(answers.size()));
    EXPECT_EQ(session.ledger_bytes(), before);
    EXPECT_TRUE(session.row_shows(18, "Which COMPUTER RECORD do you want to change (0 to end) "))
        << session.page().dump();
    // The main window was drawn first: the editor's notes above are gone.
    for (const int row : {5, 6}) EXPECT_EQ(session.page().text_at(row, 2, 77), std::string(77, ' ')) << row;
  }
}

// Each text is one character over its limit: 6 for 5, 31 for 30 and 6 for 5. It is refused whole,
// not cut, and the empty answers before it keep the earlier fields to reach the question under
// test.
TEST(RecordEditor, TooLongAnswersAreRefusedAndAskedAgain) {
  struct Case {
    std::vector<std::string> answers;
    std::string message;
    int asked_again_row;
    std::string asked_again;
  };
  const std::vector<Case> cases = {
      {{"123456"}, "Number Too Long - Only 5 Digits", 14, "Correct File Number ..... "},
      {{"", std::string(31, 'N')}, "Name Too Long - Only 30 Digits", 15, "Correct Name ............ "},
      {{"", "", "ABCDEF"}, "Name Too Long - Only 5 Digits", 16, "Correct 'Responsibility'  "},
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers(five_clients());
    session.past_start().to_selection();
    session.host().answer("1");
    for (const std::string& answer : c.answers) session.host().answer(answer);

    session.run_until_waiting();

    SCOPED_TRACE(c.message);
    EXPECT_EQ(session.page().text_at(6, 5, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(session.page().cursor_row, c.asked_again_row);
    // The question starts at column 5 and is 26 characters wide, so the cursor at 31 stands at the
    // start of its field.
    EXPECT_EQ(session.page().cursor_col, 31);
    EXPECT_EQ(session.page().text_at(c.asked_again_row, 5, 26), c.asked_again);
    EXPECT_EQ(session.host().tones().size(), 4u);
  }
}

}  // namespace
}  // namespace lx::clients::testing
