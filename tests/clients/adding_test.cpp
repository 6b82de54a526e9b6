// Start-up, the opening question and the adding loop.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/clients/client_flow.h"
#include "tests/support/file_size_limit.h"

namespace lx::clients::testing {
namespace {

// A new client's record as it must lie in the file: the three texts padded,
// status O, nine zero doubles, ten reserved blanks and two zero doubles.
std::string new_record_bytes(std::string name, std::string responsibility, std::string file_number) {
  // resize cuts as well as pads, so each text has its exact width whatever is passed in. The parts
  // add up to 30 + 5 + 5 + 1 + 72 + 10 + 16 = 139 bytes. The responsibility lies before the file
  // number, the other way round from the order in which they are typed.
  name.resize(30, ' ');
  responsibility.resize(5, ' ');
  file_number.resize(5, ' ');
  return name + responsibility + file_number + "O" + std::string(72, '\0') + std::string(10, ' ') +
         std::string(16, '\0');
}

// Runs the adding loop three times and on through to the main menu, then compares the ledger file
// byte for byte. The small letters typed must be stored as typed.
TEST(Adding, ThreeClientsOnAnEmptyFileAreStoredAndCounted) {
  ClientFlow session;
  const std::string long_name = "ABERCROMBIE, FITZWILLIAM & PARTNERS";  // 35 characters
  session.past_start();
  session.host().answer("YES");
  // The answer after each client is the one to the last sheet question: a no goes on to another
  // client, and the YES after CARTER ends the loop.
  session.new_client(long_name, "a12", "AB").host().answer("NO");
  session.new_client("Brown, Mary", "1002", "mb").host().answer("no");
  session.new_client("CARTER", "1003", "").host().answer("YES");
  session.host().answer("Y").answer("N").answer("N");  // printer ready, no changes, no list

  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE") << outcome.runtime_error;
  EXPECT_EQ(session.stored_ledger_count(), 3);
  const std::string expected = new_record_bytes(long_name.substr(0, 30), "AB", "a12") +
                               new_record_bytes("Brown, Mary", "mb", "1002") +
                               new_record_bytes("CARTER", "", "1003");
  // Three records of 139 bytes. A wrong size stops the test before the byte comparison.
  ASSERT_EQ(session.ledger_bytes().size(), 417u);
  EXPECT_EQ(session.ledger_bytes(), expected) << lx::testing::hex_dump(session.ledger_bytes());
}

// A new client takes two writes, the record and the count, and the second one fails here. The
// record must then be taken out again, or the ledger would hold a client that the count does not
// know.
TEST(Adding, ACountTheDiskRefusesTakesTheNewRecordBack) {
  ClientFlow session;  // a new office: LXSCHED.DAT must grow to hold the count
  session.past_start();
  session.host().answer("YES");
  session.new_client("SMITH", "1001", "S").host().answer("YES");
  ScriptedOutcome outcome;
  {
    // The new record needs 139 bytes, but record 22 of LXSCHED.DAT, at 86 bytes a record, ends at
    // byte 22 * 86 = 1892, past the limit. The inner block keeps the limit to the run itself.
    const lx::testing::FileSizeLimit limit(1000);  // the record fits, the count's record 22 does not
    outcome = session.run_to_end();
  }
  EXPECT_NE(outcome.runtime_error.find("too large"), std::string::npos) << outcome.runtime_error;
  // Neither a record past the count nor a count past the records.
  EXPECT_EQ(session.ledger_bytes(), "");
  // A file shorter than 1892 bytes has no complete record 22, so no count was stored.
  EXPECT_LT(session.data().data_file_bytes("LXSCHED.DAT").size(), 22u * 86u);
}

// Leaving the pass at the name, the file number or the responsibility must have the same outcome:
// nothing written and the number free again.
TEST(Adding, RedoInSmallLettersAtAnyFieldGivesTheRecordNumberBack) {
  struct Case {
    std::vector<std::string> answers;  // the fields typed, the last one "redo"
  };
  // Each case ends one field later than the one before and spells the word with other capitals, so
  // both the field and the letter case vary.
  const std::vector<Case> cases = {{{"redo"}}, {{"SMITH", "Redo"}}, {{"SMITH", "1001", "rEdO"}}};
  for (const Case& c : cases) {
    ClientFlow session;
    // With one client stored, the next record is number 2, before and after the abandoned pass.
    session.store_ledgers({client("EXISTING", "0001")});
    session.past_start();
    session.host().answer("YES");
    for (const std::string& answer : c.answers) session.host().answer(answer);
    // The word leads back to the opening question, so it needs a second YES before the record
    // number shows again.
    session.host().answer("YES");  // adding again, up to the name

    session.run_until_waiting();

    SCOPED_TRACE(c.answers.back());
    EXPECT_EQ(session.page().text_at(15, 17, 20), "This is RECORD #  2 ");
    // Not counted while the pass is in progress: only a written record is.
    EXPECT_EQ(session.stored_ledger_count(), 1);
    // One record's length: the fields typed before the word left no bytes behind.
    EXPECT_EQ(session.ledger_bytes().size(), 139u);
  }
}

// Stops the program at each of the three field prompts and looks at the page as it stands there,
// including texts that a later prompt has to wipe.
TEST(Adding, EachPromptShowsItsTextsInTheirColours) {
  struct Case {
    std::vector<std::string> typed;  // the fields typed before the prompt waits
    int row;
    int col;
    std::string text;
    std::uint8_t attr;  // background * 16 + foreground, 0x80 blinking
  };
  // In the attributes 0xCF is 0x4F plus 0x80, so "=C=" blinks in the colours of the note. "5
  // Digits " and "MAX" stand side by side from column 50 but are two cases because their
  // attributes differ. The cases made of blanks check that an earlier text is gone and with which
  // colours it was wiped.
  const std::vector<Case> cases = {
      {{}, 6, 11, "   Each time you ADD a new client, you consume quite a", 0x4F},
      {{}, 9, 38, "=C=", 0xCF},
      {{}, 22, 11, "Type in the word  ", 0x2F},
      {{}, 22, 29, "REDO", 0xAF},
      {{}, 15, 17, "This is RECORD #  1 ", 0x28},
      {{}, 16, 17, "NAME on Ledger Sheet    ", 0x2A},
      {{}, 17, 41, "^", 0x2A},
      {{"SMITH"}, 5, 11, std::string(60, ' '), 0x1B},  // the note is wiped
      {{"SMITH"}, 17, 17, "File NUMBER  ", 0x2A},
      {{"SMITH"}, 17, 50, "5 Digits ", 0x2F},
      {{"SMITH"}, 17, 59, "MAX", 0xAF},
      {{"SMITH"}, 18, 41, "^   ^", 0x2A},
      {{"SMITH", "1001"}, 17, 50, std::string(14, ' '), 0x2F},
      {{"SMITH", "1001"}, 18, 17, "Payment RESPONSIBILITY  ", 0x2A},
      {{"SMITH", "1001"}, 4, 33, "[ Last Chance ]", 0xCC},
      {{"SMITH", "1001"}, 7, 14, "Type in the word  REDO  to exit this area without saving", 0x4F},
      {{"SMITH", "1001"}, 22, 11, std::string(56, ' '), 0x2F},
  };
  for (const Case& c : cases) {
    // A session for each case, since the program runs from its start up to the prompt in question.
    ClientFlow session;
    session.past_start();
    session.host().answer("YES");
    for (const std::string& field : c.typed) session.host().answer(field);

    session.run_until_waiting();

    SCOPED_TRACE("\"" + c.text + "\" after " + std::to_string(c.typed.size()) + " fields");
    EXPECT_EQ(session.page().text_at(c.row, c.col, static_cast<int>(c.text.size())), c.text) << session.page().dump();
    // Only the first character's attribute is compared, while the text is compared over its full
    // length.
    EXPECT_EQ(session.page().attr_at(c.row, c.col), c.attr);
  }
}

// An accepted answer is told from a refused one in two ways: by the screen that follows and by the
// number of tones played.
TEST(Adding, OpeningQuestionTakesAnyYOrN) {
  struct Case {
    std::string answer;
    int row;
    std::string shows;
    std::size_t tones;
  };
  const std::vector<Case> cases = {
      {"NY", 15, "This is RECORD #  1 ", 0},               // a Y anywhere wins
      {"no", 18, "Is The Printer Ready", 0},               // the check
      {"", 20, "Are you adding a new client", 4},          // one beep tune, asked again
      {"OK", 20, "Are you adding a new client", 8},        // two beep tunes
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.past_start();
    session.host().answer(c.answer);

    session.run_until_waiting();

    SCOPED_TRACE("answer \"" + c.answer + "\"");
    EXPECT_TRUE(session.row_shows(c.row, c.shows)) << session.page().dump();
    // The tones add up over the run, so 0 means the answer was taken at once.
    EXPECT_EQ(session.host().tones().size(), c.tones);
  }
}

// Unlike REDO and the opening question, this one knows its answers only as spelled: "no" adds
// another client but "No" does not. An empty answer counts as a no, and whatever is not listed
// goes on to the printer check, even "NOPE".
TEST(Adding, OnlyTheListedAnswersToTheLastSheetQuestionAddAnother) {
  struct Case {
    std::string answer;
    bool another;
  };
  const std::vector<Case> cases = {{"NO", true},   {"no", true},   {"N", true},   {"n", true},
                                   {"", true},     {"No", false},  {"nO", false}, {"YES", false},
                                   {"y", false},   {"NOPE", false}};
  for (const Case& c : cases) {
    ClientFlow session;
    session.past_start();
    session.host().answer("YES");
    session.new_client("SMITH", "1001", "JS").host().answer(c.answer);

    session.run_until_waiting();

    SCOPED_TRACE("answer \"" + c.answer + "\"");
    if (c.another) {
      // SMITH was stored as record 1, so another pass shows number 2.
      EXPECT_EQ(session.page().text_at(15, 17, 20), "This is RECORD #  2 ");
    } else {
      EXPECT_TRUE(session.row_shows(18, "Is The Printer Ready")) << session.page().dump();
    }
  }
}

// The list is opened from the name prompt, when the program is already on its way to adding record
// 4. Going to the editor instead must leave no sign of that pass in the count or the ledger.
TEST(Adding, ClosedFilesListLeadsToTheEditorWithTheCountRestored) {
  ClientFlow session;
  data::ClientLedger closed = client("OLD CLIENT", "0777", "OC");
  closed.status = "C";
  session.store_ledgers({client("OPEN ONE", "0001"), closed, client("OPEN TWO", "0002")});
  const std::string before = session.ledger_bytes();
  session.past_start();
  // The word for the list is taken in small letters too; the 2 is a record number, not a place in
  // the list.
  session.host().answer("YES").answer("=c=").answer("2");

  session.run_until_waiting();

  // Still three records and the same bytes: the list and the editor's first screen have written
  // nothing.
  EXPECT_EQ(session.stored_ledger_count(), 3);
  EXPECT_EQ(session.ledger_bytes(), before);
  // The editor of record 2 asks for its file number.
  EXPECT_EQ(session.page().text_at(23, 5, 20), "File 0777      Name ");
  EXPECT_TRUE(session.row_shows(21, "Computer Record #  2   and the status of this file is Closed"));
  EXPECT_TRUE(session.row_shows(14, "Correct File Number ..... "));
}

// The number shown is the record's number in the file, while the rows are filled without gaps:
// record 3 stands on row 4, directly under record 1, because the open record 2 takes no row.
TEST(Adding, ClosedFilesListShowsOnlyClosedRecords) {
  ClientFlow session;
  data::ClientLedger first = client("FIRST CLOSED", "0001");
  first.status = "C";
  data::ClientLedger second = client("SECOND CLOSED", "0003");
  second.status = "C";
  session.store_ledgers({first, client("STILL OPEN", "0002"), second});
  session.past_start();
  session.host().answer("YES").answer("=C=");

  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(3, 4, 22), " 1    .. FIRST CLOSED ");
  EXPECT_EQ(session.page().text_at(4, 4, 23), " 3    .. SECOND CLOSED ");
  // No third entry: the open client has not been listed after the closed ones either.
  EXPECT_EQ(session.page().text_at(5, 4, 10), "          ");
  EXPECT_TRUE(session.row_shows(24, "Which record do you want to edit "));
}

// The list has rows 3 to 23, which is 21 entries. The twenty-second goes back to row 3 and covers
// the first, and the rest of the page is not cleared.
TEST(Adding, ClosedFilesPastTwentyOneStartAgainAtTheTop) {
  ClientFlow session;
  std::vector<data::ClientLedger> records;
  // One record more than the list has rows, all closed, so that record n is also entry n.
  for (int n = 1; n <= 22; ++n) {
    data::ClientLedger record = client("CLOSED " + std::to_string(n), std::to_string(n));
    record.status = "C";
    records.push_back(record);
  }
  session.store_ledgers(records);
  session.past_start();
  session.host().answer("YES").answer("=C=");

  session.run_until_waiting();

  EXPECT_EQ(session.page().text_at(23, 4, 18), " 21   .. CLOSED 21");
  EXPECT_EQ(session.page().text_at(3, 4, 18), " 22   .. CLOSED 22");  // over record 1
  // Row 4 keeps its entry from the first pass, which shows that starting again at the top wipes
  // nothing else.
  EXPECT_EQ(session.page().text_at(4, 4, 17), " 2    .. CLOSED 2");
}

}  // namespace
}  // namespace lx::clients::testing
