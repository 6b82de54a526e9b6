// The duplicate check and the printed client list.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/clients/client_flow.h"

namespace lx::clients::testing {
namespace {

// Drives the client list program through scripted answers and checks what reaches the printer and
// the screen. A test stores its records, queues the answers in the order the questions come, and
// only then runs the session. Scripts that lead back to the menu use run_to_end; scripts that stop
// short at a question use run_until_waiting, so that the screen can be read there. The printout is
// compared line by line with text built from the constants and entry_line, so a changed blank
// fails a test.
const std::string kCleanTitle = "                  **** THIS IS A LIST WITH NO DUPLICATES **** ";
const std::string kStars = "          ******************************************************************";

// One printed entry: file number at column 25, name at 34, responsibility
// and the record number.
std::string entry_line(std::string file_number, std::string name, std::string responsibility, int record) {
  // Padding with resize also cuts longer text, which gives the fixed columns: 24 blanks, 5 for the
  // number and 4 blanks put the name at column 34.
  file_number.resize(5, ' ');
  name.resize(30, ' ');
  responsibility.resize(5, ' ');
  // The inserted blank stands where a minus sign would go, so record 2 prints as " ....  2 " with
  // two blanks before the digit and one after.
  return std::string(24, ' ') + file_number + "    " + name + " " + responsibility + " .... " +
         std::to_string(record).insert(0, " ") + " ";
}

// The brackets make trailing blanks and empty lines visible in a failure message.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "[" + line + "]\n";
  return text;
}

// Records 1 and 3 share number 30, so the sorted order is 2, 4, 1, 3. The duplicate line comes out
// during the check, before the heading. With a duplicate found, the script has no answer about
// making changes: it goes from the printer question to printing the list.
TEST(ClientList, DuplicatesArePrintedAndTheListIsInFileNumberOrder) {
  ClientFlow session;
  session.store_ledgers({client("ALPHA", "30", "A"), client("BRAVO", "10", "B"), client("CHARLIE", "30", "C"),
                         client("DELTA", "20", "D")});
  session.past_start();
  // No adding, printer ready, print the list with errors, back to the menu.
  session.host().answer("NO").answer("Y").answer("Y").answer("Y");

  const ScriptedOutcome outcome = session.run_to_end();

  EXPECT_EQ(outcome.started_program, "LXMAIN.EXE");
  const std::vector<std::string> expected = {
      "File #30    duplicated. Check Computer Record #  1  and  3 ",
      kStars,
      "          THIS LIST CONTAINS DUPLICATES AND INDICATES ERRORS " + kDateAndTime + " *****",
      kStars,
      entry_line("10", "BRAVO", "B", 2),
      entry_line("20", "DELTA", "D", 4),
      entry_line("30", "ALPHA", "A", 1),
      entry_line("30", "CHARLIE", "C", 3),
      "\f",
  };
  // The whole vector is compared, so an extra, missing or misplaced line fails as well as a wrong
  // one.
  EXPECT_EQ(session.host().printed_lines(), expected) << joined(session.host().printed_lines());
  EXPECT_EQ(session.host().tones().size(), 4u);  // one beep tune for the one duplicate
}

// A form feed or line end sent to the printer as stored would break the page layout. Each such
// byte becomes one blank, so the columns stay where they are.
TEST(ClientList, ControlBytesInStoredTextsPrintAsBlanks) {
  ClientFlow session;
  // A damaged record: a form feed in the name, a line end in the responsibility.
  session.store_ledgers({client("AB\fCD", "1\r", "X\nY")});
  session.past_start();
  session.host().answer("NO").answer("Y").answer("N").answer("Y").answer("Y");

  session.run_to_end();

  const std::vector<std::string>& lines = session.host().printed_lines();
  // Title, blank line, one entry and the eject make four lines. The assertion stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 4u) << joined(lines);
  EXPECT_EQ(lines[2], entry_line("1", "AB CD", "X Y", 1));
  EXPECT_EQ(lines[3], "\f");
}

// The equal pair sorts to the front and the pairs after it all differ. The error state must
// survive those later comparisons, not just reflect the last one.
TEST(ClientList, ADuplicateAmongTheFirstRecordsKeepsTheListInError) {
  ClientFlow session;
  session.store_ledgers({client("ALPHA", "10"), client("BRAVO", "10"), client("CHARLIE", "20"),
                         client("DELTA", "30")});
  session.past_start();
  session.host().answer("NO").answer("Y");

  session.run_until_waiting();

  // Equal keys are exchanged by the sort, so record 2 is named first.
  const std::vector<std::string> expected = {"File #10    duplicated. Check Computer Record #  2  and  1 "};
  // Only the duplicate line is printed at this point; the list itself waits for the answer to the
  // question on row 13.
  EXPECT_EQ(session.host().printed_lines(), expected) << joined(session.host().printed_lines());
  EXPECT_EQ(session.page().text_at(12, 12, 29), "This list MAY contain ERRORS!") << session.page().dump();
  EXPECT_TRUE(session.row_shows(13, "Do you want to PRINT it?   Y/N  "));
}

// The check compares the stored texts, not their values: "12" and "012" are two clients here.
// Adding and editing are stricter and refuse a number whose value another client has, so these
// records are stored directly.
TEST(ClientList, FileNumbersDifferingInCaseOrLeadingZerosAreNotDuplicates) {
  struct Case {
    std::string first, second;
  };
  const std::vector<Case> cases = {{"12", "012"}, {"a12", "A12"}, {"1 2", "12"}};
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers({client("FIRST", c.first), client("SECOND", c.second)});
    session.past_start();
    session.host().answer("NO").answer("Y");

    session.run_until_waiting();

    SCOPED_TRACE(c.first + " / " + c.second);
    EXPECT_TRUE(session.host().printed_lines().empty()) << joined(session.host().printed_lines());
    // This question belongs to the clean list, so seeing it shows that no duplicate was found.
    EXPECT_TRUE(session.row_shows(18, "Do you want to make any changes ?  Y/N  ")) << session.page().dump();
  }
}

// With 120 records, page 1 holds 1 to 59, page 2 holds 60 to 119 and page 3 holds record 120
// alone.
TEST(ClientList, PagesHoldFiftyNineEntriesThenSixty) {
  ClientFlow session;
  std::vector<data::ClientLedger> clients;
  char number[8];
  for (int n = 1; n <= 120; ++n) {
    // Leading zeros make text order equal to number order; without them "10" would sort before "2"
    // and the entries would not come out as 1 to 120.
    std::snprintf(number, sizeof number, "%04d", n);
    clients.push_back(client("CLIENT " + std::string(number), number, "R"));
  }
  session.store_ledgers(clients);
  session.past_start();
  // No adding, printer ready, no changes, the complete list, back to the menu.
  session.host().answer("NO").answer("Y").answer("N").answer("Y").answer("Y");

  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

  std::vector<std::string> expected = {kCleanTitle + kDateAndTime + " ****", ""};
  for (int n = 1; n <= 120; ++n) {
    // The break comes before the entry that no longer fits, so entries 60 and 120 each follow an
    // eject and a new heading.
    if (n == 60 || n == 120) {
      expected.push_back("\f");
      // Later headings start with the page number and lack the closing stars of the first page's
      // title.
      expected.push_back(std::string(16, ' ') + "Page  " + std::to_string(n == 60 ? 2 : 3) + "   " + kCleanTitle +
                         kDateAndTime);
      expected.push_back("");
    }
    std::snprintf(number, sizeof number, "%04d", n);
    expected.push_back(entry_line(number, "CLIENT " + std::string(number), "R", n));
  }
  expected.push_back("\f");
  EXPECT_EQ(session.host().printed_lines(), expected) << joined(session.host().printed_lines());
}

// Sixty equal numbers give 59 neighbouring pairs and so 59 duplicate lines. The error list has no
// clean title to repeat, so its second page shows just the page number and the clock.
TEST(ClientList, AfterDuplicatesLaterPagesCarryAnEmptyTitle) {
  ClientFlow session;
  std::vector<data::ClientLedger> clients(60, client("SAME", "0001", "S"));
  session.store_ledgers(clients);
  session.past_start();
  session.host().answer("NO").answer("Y").answer("Y").answer("Y");

  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

  const std::vector<std::string>& lines = session.host().printed_lines();
  // 59 duplicate lines, three heading lines, 59 entries, the eject, then page 2.
  ASSERT_GT(lines.size(), 123u);
  // Indexes 0 to 58 are duplicate lines, 59 to 61 the heading and 62 to 120 the entries, which
  // puts the eject at 121.
  EXPECT_EQ(lines[121], "\f");
  // 59 beep tunes of five ticks each have moved the clock on by 16 seconds.
  EXPECT_EQ(lines[122], std::string(16, ' ') + "Page  2   12-21-1989 10:00:16");
}

// Nothing is stored, yet the run must pass through the same questions as a clean list and still
// eject the page.
TEST(ClientList, AnEmptyLedgerPrintsOnlyTheHeadingAndTheEject) {
  ClientFlow session;
  session.past_start();
  session.host().answer("NO").answer("Y").answer("N").answer("Y").answer("Y");

  ASSERT_EQ(session.run_to_end().started_program, "LXMAIN.EXE");

  const std::vector<std::string> expected = {kCleanTitle + kDateAndTime + " ****", "", "\f"};
  EXPECT_EQ(session.host().printed_lines(), expected) << joined(session.host().printed_lines());
}

// Five seconds from 23:59:58.5 end at 0:00:03.5. A wait that compared plain seconds since midnight
// would look for a time the clock does not reach, because it restarts at zero.
TEST(ClientList, APrinterNotReadyWaitsFiveSecondsEvenAcrossMidnight) {
  ClientFlow session;
  session.host().set_clock({1989, 12, 21, 23, 59, 58.5});
  session.past_start();
  session.host().answer("NO").answer("N").answer("Y");

  session.run_until_waiting();

  EXPECT_TRUE(session.row_shows(18, "Do you want to make any changes ?")) << session.page().dump();
  const ClockReading now = session.host().clock();
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
  EXPECT_GE(now.second, 3.5);
  // The upper bound leaves room for the tune, which also moves the clock.
  EXPECT_LT(now.second, 5.0);
  EXPECT_EQ(session.host().tones().size(), 4u);
}

// An empty `started` means the script ends at a question, and then `row` and `shows` say where;
// otherwise those two are not used.
TEST(ClientList, ListQuestionsLeadWhereTheyShould) {
  struct Case {
    std::vector<std::string> answers;  // after "no adding" and "printer ready"
    std::string started;               // empty: waiting
    int row;
    std::string shows;
  };
  const std::vector<Case> cases = {
      {{"N", "N"}, "LXMAIN.EXE", 0, ""},                                      // no list: the end
      {{"N", "Y", "NO"}, "LXMAIN.EXE", 0, ""},                                // after the list, "NO" ends
      {{"N", "Y", "N"}, "", 12, "Do you want to make other changes  Y/N "},   // only "N" goes back
      {{"Y"}, "", 18, "Which COMPUTER RECORD do you want to change (0 to end) "},
      {{"X", "N", "N"}, "LXMAIN.EXE", 0, ""},                                 // asked again
  };
  for (const Case& c : cases) {
    ClientFlow session;
    session.store_ledgers({client("ONLY", "0001")});
    session.past_start();
    session.host().answer("NO").answer("Y");
    for (const std::string& answer : c.answers) session.host().answer(answer);
    SCOPED_TRACE(c.answers.back());
    if (c.started.empty()) {
      session.run_until_waiting();
      EXPECT_TRUE(session.row_shows(c.row, c.shows)) << session.page().dump();
    } else {
      EXPECT_EQ(session.run_to_end().started_program, c.started);
    }
  }
}

}  // namespace
}  // namespace lx::clients::testing
