// Start-up, its failures, and the way back to the main menu.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "safekeeping/posting_journal.h"
#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

TEST(StartUp, ShowsThePrinterNoteAndWaitsForAKey) {
  ClientFlow session;

  // No key is queued, so the run stops at its first wait for one and the page still shows the note
  // to read back.
  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(5, 27, 19), "80 Column Printers ");
  EXPECT_EQ(session.page().text_at(6, 28, 24), "Compressed Font Optional");
  // "Compressed Font " is 16 characters long, so the "O" of "Optional" stands at column 28 + 16 =
  // 44. The attribute holds background 2 in its high digit, foreground B in the low one, and 0x80
  // for the blink.
  EXPECT_EQ(session.page().attr_at(6, 44), 0x2B | 0x80);  // "Optional" blinks, light cyan on green
  EXPECT_EQ(session.page().text_at(15, 35, 11), "Tap any key");
  EXPECT_EQ(session.host().printer().width(), 132);
}

TEST(StartUp, ADataLocationNeverSetUpSendsTheOperatorToTheSetup) {
  // Two sessions are needed. This one gets no key, so the message stays on the page to be read;
  // the second gets one and runs on to the program it starts.
  ClientFlow waiting(Location::NeverSetUp);
  waiting.run_until_waiting();
  EXPECT_NE(waiting.page().dump().find("Please run item 7 of the main menu (SETUP) first."), std::string::npos)
      << waiting.page().dump();

  ClientFlow session(Location::NeverSetUp);
  // One space is enough: it answers the wait under the message, and no other question may come
  // before the main menu is started.
  session.host().type(" ");

  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  // Leaving for the menu must not create a client file with anything in it in a location that was
  // not set up.
  EXPECT_TRUE(session.data().data_file_bytes("LXACCTS.DAT").empty());
}

TEST(StartUp, ADamagedLedgerCountIsReportedAndNothingIsWritten) {
  // -1 is a count the rates file allows, but no client record is numbered 0.
  const std::vector<float> damaged = {std::numeric_limits<float>::quiet_NaN(), 1e9f, -5.0f, -1.0f};
  // Each value gets fresh sessions, so one damaged count cannot affect the next. NaN is the
  // awkward one: it compares false with every number, so a range test that only looks for "too
  // small" or "too large" lets it through.
  for (const float stored : damaged) {
    SCOPED_TRACE(stored);
    ClientFlow waiting;
    waiting.data().set_ledger_count(stored);
    waiting.run_until_waiting();
    EXPECT_NE(waiting.page().dump().find("cannot be used until this is put right"), std::string::npos)
        << waiting.page().dump();

    ClientFlow session;
    session.data().set_ledger_count(stored);
    // The bytes are taken after the damaged count is stored. Equality at the end therefore means
    // that the run itself changed nothing, not even to put the count right.
    const std::string rates_before = session.data().data_file_bytes("LXSCHED.DAT");
    session.host().type(" ");

    const ScriptedOutcome outcome = session.run_to_end();

    // Should the run stop with a runtime error instead of starting the menu, its text is shown
    // with the failure.
    EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
    EXPECT_EQ(session.data().data_file_bytes("LXSCHED.DAT"), rates_before);
    EXPECT_TRUE(session.data().data_file_bytes("LXACCTS.DAT").empty());
  }
}

TEST(StartUp, APostingStoppedPartWayMustBeFinishedFirst) {
  // Its rerun writes the clients' records as it made them: an edit made now would be lost.
  ClientFlow waiting;
  // The stream is a temporary, destroyed at the end of this statement, so the journal is written
  // and closed before the run looks for it. Its content is a single word, so what counts here is
  // that the file is there.
  std::ofstream(data::posting_journal_path(waiting.data().data_directory())) << "journal";
  waiting.run_until_waiting();
  EXPECT_NE(waiting.page().dump().find("Posting Not Finished"), std::string::npos) << waiting.page().dump();
  EXPECT_NE(waiting.page().dump().find("finished through item 3 of the main menu"), std::string::npos);

  ClientFlow session;
  std::ofstream(data::posting_journal_path(session.data().data_directory())) << "journal";
  const std::string before = session.data().data_file_bytes("LXACCTS.DAT");
  // The key only acknowledges the message. The run must then go back to the menu with the client
  // file byte for byte as it was.
  session.host().type(" ");
  EXPECT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), before);
}

TEST(StartUp, AClientFileShorterThanTheCountIsReportedThenUsed) {
  ClientFlow session;
  session.store_ledgers({client("ONE", "0001"), client("TWO", "0002")});
  // The count is set after the two records are stored, so that it says 3 while the file holds 2.
  session.data().set_ledger_count(3);
  const std::string before = session.ledger_bytes();

  session.run_until_waiting();
  EXPECT_NE(session.page().dump().find("LXACCTS.DAT holds 2 client records, but 3 are counted."), std::string::npos)
      << session.page().dump();

  // The same two clients are stored again, so this session starts with the same file bytes as the
  // first, and the bytes saved from that one can serve for comparison here.
  ClientFlow going_on;
  going_on.store_ledgers({client("ONE", "0001"), client("TWO", "0002")});
  going_on.data().set_ledger_count(3);
  // The one key passes the report. The next wait is the normal printer note, which shows that a
  // short file is a warning and does not end the run.
  going_on.host().type(" ");
  going_on.run_until_waiting();
  EXPECT_EQ(going_on.page().text_at(15, 35, 11), "Tap any key");
  EXPECT_EQ(going_on.ledger_bytes(), before);
}

TEST(StartUp, AListAfterEditingAClosedFileIsCheckedFirst) {
  // Adding, then "=C=" straight into the editor: no check has loaded the file
  // numbers yet, so asking for the list must run one.
  ClientFlow session;
  data::ClientLedger closed = client("OLD CLIENT", "0777");
  closed.status = "C";
  // The closed client is stored second, so it is record 2, the number answered below.
  session.store_ledgers({client("OPEN ONE", "0001"), closed});
  session.past_start();
  // The order of the answers matters: each is taken by the next question asked, so one too many or
  // too few would shift all that follow.
  session.host().answer("YES").answer("=C=").answer("2");
  session.host().answer("").answer("").answer("").answer("");  // still closed: written at once
  session.host().answer("N").answer("Y");                     // no other changes, print the list

  session.run_until_waiting();

  EXPECT_TRUE(session.row_shows(18, "Is The Printer Ready To Accept Printed Output or Errors  Y/N "))
      << session.page().dump();
  // The printer question is still unanswered, so not a line may have gone out yet.
  EXPECT_TRUE(session.host().printed_lines().empty());
}

TEST(OtherChanges, AnswersLeadToSelectionTheCheckOrTheEnd) {
  struct Case {
    // Each case needs at least one answer, because the trace text below takes the first and the
    // last of them.
    std::vector<std::string> answers;  // from the other-changes question
    std::string started;               // empty: waiting
    // Used only when the session is left waiting; the case that starts a program leaves it at 0.
    int row;
    std::string shows;
  };
  const std::vector<Case> cases = {
      {{"Y"}, "", 18, "Which COMPUTER RECORD do you want to change (0 to end) "},
      {{""}, "", 18, "Which COMPUTER RECORD do you want to change (0 to end) "},
      {{"N", "N"}, "LXMAIN.EXE", 0, ""},
      {{"N", "?"}, "", 18, "Which COMPUTER RECORD do you want to change (0 to end) "},
      {{"N", "Y"}, "", 18, "Is The Printer Ready"},  // the list is checked again first
      {{"WHAT"}, "", 18, "Is The Printer Ready"},    // corrections not declared finished
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers({client("ONE", "0001"), client("TWO", "0002")});
    session.past_start().to_selection();
    // One answer picks record 1 and four more pass through its editor, so the answers of the case
    // begin at the other-changes question.
    session.host().answer("1").answer("").answer("").answer("").answer("C");
    for (const std::string& answer : c.answers) session.host().answer(answer);
    // With a single answer, first and last are the same one, so "Y" is traced as "Y,Y".
    SCOPED_TRACE(c.answers.front() + "," + c.answers.back());
    // A waiting session has a page to look at, while one that ended is judged by the program it
    // started. The wrong run for a case would give nothing to compare.
    if (c.started.empty()) {
      session.run_until_waiting();
      EXPECT_TRUE(session.row_shows(c.row, c.shows)) << session.page().dump();
    } else {
      EXPECT_EQ(session.run_to_end().started_program, c.started);
    }
  }
}

// Answering 0 does not leave the program at once: the printer question of the check comes first,
// as it does after "WHAT" in the cases above.
TEST(OtherChanges, RecordZeroEndsTheSelectionWithACheck) {
  ClientFlow session;
  session.store_ledgers({client("ONE", "0001")});
  session.past_start().to_selection();
  session.host().answer("0");

  session.run_until_waiting();

  EXPECT_TRUE(session.row_shows(18, "Is The Printer Ready")) << session.page().dump();
}

}  // namespace
}  // namespace lx::clients::testing
