// lxtools import entries: every kind of refusal with its line, the warnings
// where the daily input would ask, and an apply that stores each entry after
// the batch waiting, printed on the audit trail, or nothing at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "safekeeping/office_lock.h"
#include "safekeeping/pending_entry.h"
#include "tests/support/case_name.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "date,file_number,professional,type,hours,amount,source,subject\r\n";

struct EntryCase {
  // Names the test through the generator at the instantiation, so it must be unique and made of
  // letters, digits or underscores.
  std::string name;
  std::string csv;
  std::string note;  // a line of the dry run
};

class ImportEntryRefusal : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ImportEntryRefusal, IsToldWithItsLineAndNothingIsWrittenOrPrinted) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "entries.csv";
  std::ofstream(csv, std::ios::binary) << GetParam().csv;
  // Entries and their count are in separate files; joining the two catches a change to either.
  const std::string before = session.data().data_file_bytes("LXENTRY.DAT") + session.data().data_file_bytes("LXSCHED.DAT");
  const fs::path printed = session.data().program_directory() / "audit.txt";
  // LX_PRINTER sends the audit trail to this file instead of a printer, which lets the test see
  // whether a line was printed.
  const auto result = session.command({"import", "entries", csv.string(), "--apply"}, {{"LX_PRINTER", printed.string()}});
  EXPECT_EQ(result.status, 1) << result.out << result.err;
  EXPECT_NE(result.out.find(GetParam().note), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Nothing was written"), std::string::npos) << result.out;
  EXPECT_EQ(session.data().data_file_bytes("LXENTRY.DAT") + session.data().data_file_bytes("LXSCHED.DAT"), before);
  // The file must not even exist. Paper cannot be taken back, so every row has to be judged before
  // the first line is printed.
  EXPECT_FALSE(fs::exists(printed));
}

// The office: JAN 1990, professionals 100 SMITH and 200 JONES, clients 12, 0013 and 31.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ImportEntryRefusal,
    ::testing::Values(
        EntryCase{"UnknownFileNumber", kHeader + "1990-01-05,12,,T,1,,,\r\n1990-01-05,77,,T,1,,,\r\n",
                  "  line 3: refused: no client has the file number 77\n"},
        EntryCase{"SearchNotAFileNumber", kHeader + "1990-01-05,-1,,T,1,,,\r\n",
                  "  line 2: refused: the file number \"-1\" names no client the daily input could find\n"},
        EntryCase{"UnknownProfessional", kHeader + "1990-01-05,12,300,T,1,,,\r\n",
                  "  line 2: refused: the professional \"300\" is none of the office's (100 SMITH, 200 JONES)\n"},
        EntryCase{"UnknownProfessionalName", kHeader + "1990-01-05,12,BROOK,T,1,,,\r\n",
                  "  line 2: refused: the professional \"BROOK\" is none of the office's (100 SMITH, 200 JONES)\n"},
        EntryCase{"NotATypeLetter", kHeader + "1990-01-05,12,,X,1,,,\r\n",
                  "  line 2: refused: the type \"X\" is not one of the seven letters T M A P N R F\n"},
        EntryCase{"TypeThatCancels", kHeader + "1990-01-05,12,,RX,1,,,\r\n",
                  "  line 2: refused: the type \"RX\" is not one of the seven letters"},
        EntryCase{"FigureNotANumber", kHeader + "1990-01-05,12,,M,,12abc,,\r\n",
                  "  line 2: refused: amount \"12abc\" is not a figure the daily input takes\n"},
        EntryCase{"FigureBeyondTheBatch", kHeader + "1990-01-05,12,,M,,1e39,,\r\n",
                  "  line 2: refused: amount \"1e39\" is not a figure the daily input takes\n"},
        EntryCase{"ChargeBeyondTheBatch", kHeader + "1990-01-05,12,,T,1e37,,,\r\n",
                  "  line 2: refused: the hours at the professional's rate give an amount the batch cannot hold\n"},
        EntryCase{"FigureTheTypeDoesNotTake", kHeader + "1990-01-05,12,,M,2,40,,\r\n",
                  "  line 2: refused: a M entry takes no hours\n"},
        EntryCase{"DatesOutsideTheMonth",
                  kHeader + "1990-01-05,12,,T,1,,,\r\n1990-02-01,12,,T,1,,,\r\n1989-12-31,12,,T,1,,,\r\n1990-02-02,12,,T,1,,,\r\n",
                  "  line 3: refused: 3 rows dated outside the billing month in force (JAN 1990): 1 of DEC 1989, 2 of "
                  "FEB 1990; import the file month by month, or give --month to take only JAN 1990's\n"},
        EntryCase{"SlashedDateWithoutItsOrder", kHeader + "01/05/1990,12,,T,1,,,\r\n",
                  "  line 2: refused: the date \"01/05/1990\" is not a date written as 2026-12-31; name the order of its "
                  "day and month with --date-format DD/MM/YYYY or MM/DD/YYYY\n"},
        EntryCase{"NotADate", kHeader + "5 Jan,12,,T,1,,,\r\n",
                  "  line 2: refused: the date \"5 Jan\" is not a date written as 2026-12-31\n"},
        EntryCase{"DayOutOfRange", "day,file_number,hours\r\n32,12,1\r\n",
                  "  line 2: refused: the day \"32\" is not a day of the month (1 to 31)\n"},
        EntryCase{"SourceThatCancels", kHeader + "1990-01-05,12,,T,1,,RT,\r\n",
                  "  line 2: refused: the source \"RT\" begins with R, which drops the entry at the daily input\n"},
        EntryCase{"SubjectRedo", kHeader + "1990-01-05,12,,T,1,,,redo\r\n",
                  "  line 2: refused: the subject REDO drops the entry at the daily input\n"},
        EntryCase{"NoDayColumn", "file_number,hours\r\n12,1\r\n", "  line 1: refused: the column day or date is missing\n"},
        EntryCase{"TooFewFields", kHeader + "1990-01-05,12\r\n", "  line 2: refused: 2 fields where the header names 8\n"}),
    lx::testing::CaseName{});

// Every amount is kept to the cent or refused, never stored changed.
TEST(ImportEntries, AnAmountBeyondTheCentsKeptIsRefused) {
  // A row without its header, and the text expected straight after its line number. The note may
  // be an acceptance or a refusal, so both sides of the limit stand in one table.
  struct Case {
    std::string row;
    std::string note;
  };
  // 99999.99 is still accepted, with either sign, and 100000.00 is the first amount refused. The
  // limit is put to the amount that would be stored and not just to what was typed: the last row
  // gives no amount, but 2000 hours at 60 come to 120000 and are refused.
  const std::vector<Case> cases = {
      {"1990-01-05,12,,M,,99999.99,,", "adds entry 3: M 12  Acme Ltd  day 5  99999.99\n"},
      {"1990-01-05,12,,R,,-99999.99,,", "adds entry 3: R 12  Acme Ltd  day 5  -99999.99\n"},
      {"1990-01-05,12,,M,,100000.00,,", "refused: the amount 100000 is more than 99,999.99, the largest amount kept to the cent\n"},
      {"1990-01-05,12,,F,1,131071.99,,", "refused: the amount 131071.99 is more than 99,999.99"},
      {"1990-01-05,12,,R,,131072.00,,", "refused: the amount 131072 is more than 99,999.99"},
      {"1990-01-05,12,,P,,1234567.89,,", "refused: the amount 1234567.89 is more than 99,999.99"},
      {"1990-01-05,12,,T,2000,,,", "refused: the amount 120000 is more than 99,999.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // A new office for each row keeps the batch at its 2 waiting entries, which is why each
    // accepted row is announced as entry 3.
    ToolsFlow session;
    session.store_office();
    const fs::path csv = session.data().program_directory() / "entries.csv";
    std::ofstream(csv, std::ios::binary) << kHeader << c.row << "\r\n";
    // A dry run is enough, because it values the rows and refuses them as well. The status is not
    // checked, as it differs between the accepted and the refused rows.
    const auto result = session.command({"import", "entries", csv.string()});
    EXPECT_NE(result.out.find("  line 2: " + c.note), std::string::npos) << result.out;
  }
}

// Warnings do not stop an import: three rows with one warning each still give status 0 and three
// entries to add. A person at the daily input would be asked about these values; an import has
// nobody to ask, so it tells them and goes on.
TEST(ImportEntries, DryRunValuesEachEntryAndWarnsWhereTheDailyInputAsks) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "entries.csv";
  // This header has day where the others have date, and the import takes either. The rows also use
  // loose spellings that must find the right client and type: 0012 finds client 12, 13 finds
  // client 0013, and a small m counts as M.
  std::ofstream(csv, std::ios::binary) << "day,file_number,professional,type,hours,amount,source,subject\r\n"
                                       << "5,12,200,T,12,,,Long day\r\n"
                                       << "6,0012,,R,,100,,1041\r\n"
                                       << "7,13,,m,,0,,\r\n";
  const std::string before = session.data().data_file_bytes("LXENTRY.DAT");
  const auto second = session.command({"import", "entries", csv.string()});
  EXPECT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_EQ(second.out, "Entries from " + csv.string() + " for " + session.data().data_directory().string() +
                            " (a dry run: nothing is written or printed):\n"
                            "  line 2: warning: 12 hours, which the daily input questions (outside 0.1 to 9.9)\n"
                            "  line 2: adds entry 3: T 12  Acme Ltd  day 5  960\n"
                            "  line 3: warning: a receipt of 100 against a balance due of 250, which the daily input questions\n"
                            "  line 3: adds entry 4: R 12  Acme Ltd  day 6  100\n"
                            "  line 4: warning: a no-charge item, which the daily input questions\n"
                            "  line 4: adds entry 5: M 0013  Baker & Sons  day 7  0\n"
                            "3 entries to add, 0 refusals, 3 warnings.\n"
                            "Add them with: lxtools import entries " + csv.string() + " --apply\n");
  EXPECT_EQ(session.data().data_file_bytes("LXENTRY.DAT"), before);
}

// Checks a successful import in three places: the count, the stored entries and the printed trail.
// The new entries must follow the 2 already waiting, which belong to the same batch and have not
// been posted yet.
TEST(ImportEntries, ApplyStoresAfterTheWaitingBatchAndPrintsEachLine) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "entries.csv";
  std::ofstream(csv, std::ios::binary) << kHeader << "1990-01-05,12,,T,1.5,,,Meeting\r\n"
                                       << "1990-01-06,0012,,R,,100,,1041\r\n";
  const fs::path printed = session.data().program_directory() / "audit.txt";
  const auto result = session.command({"import", "entries", csv.string(), "--apply"}, {{"LX_PRINTER", printed.string()}});
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("Added 2 entries to the batch as records 3 to 4, each printed on the audit trail.\n"),
            std::string::npos)
      << result.out;
  // 2 entries waiting and 2 added. An entry stored past this count would not be part of the batch.
  EXPECT_EQ(session.data().read_rate(data::kEntryCountRecord).counter(), 4);
  const data::DailyEntry time = session.data().read_entry(3);
  // Stored fields are padded with spaces to a fixed width, here 5 for the file number, 10 for the
  // name and 2 for the day, so the expected texts need their trailing spaces.
  EXPECT_EQ(time.file_number, "12   ");
  // The row names no professional, so the entry takes the office's default, number 100, and stores
  // the name SMITH and not the number.
  EXPECT_EQ(time.associate, "SMITH     ");
  // Worked out from the hours, as the row gives no amount: 1.5 at the default professional's rate
  // of 60 is 90.
  EXPECT_EQ(time.amount, 90);
  EXPECT_EQ(time.day, "5 ");
  // For a receipt the subject is put together from the file number as typed in the row, 0012, and
  // the subject column, 1041. The 19 characters compared include the space after it, which shows
  // that the text ends there.
  EXPECT_EQ(session.data().read_entry(4).subject.substr(0, 19), "Received 0012-1041 ");
  const std::string audit = lx::testing::whole_file(printed);
  // The trail opens with the billing month and the default professional. The two checks after it
  // look for the time entry's line and for the receipt's amount printed to the cent.
  EXPECT_NE(audit.find("DATE: JAN 1990  Default I.D. Number = 100"), std::string::npos) << audit;
  EXPECT_NE(audit.find("    JAN 5  1990 12   Acme Ltd"), std::string::npos) << audit;
  EXPECT_NE(audit.find("Receipts = $    100.00"), std::string::npos) << audit;
  EXPECT_EQ(session.command({"check"}).status, 0);
}

// What another program is doing decides whether an import may run beside it. A program that
// changes the books shuts it out, one that only types entries does not, and an unfinished posting
// stops it in either case. The attempts share one office, so the size check at the end covers them
// together.
TEST(ImportEntries, RefusedWhileTheBooksChangeOrAPostingIsUnfinished) {
  ToolsFlow session;
  session.store_office();
  const fs::path csv = session.data().program_directory() / "entries.csv";
  std::ofstream(csv, std::ios::binary) << kHeader << "1990-01-05,12,,T,1,,,\r\n";
  const std::string before = session.data().data_file_bytes("LXENTRY.DAT");
  {
    const data::OfficeHolder lxpost{"LXPOST", "ann", "front-desk", "01-05-1990 09:00:00", data::OfficeUse::ChangesBooks};
    // Held only to the end of this block. The braces matter: the second block takes its own hold,
    // and the import there could not succeed if this one were still in force.
    const auto held = data::OfficeLock::take(session.data().data_directory(), lxpost);
    ASSERT_TRUE(held.granted());
    const auto result = session.command({"import", "entries", csv.string(), "--apply"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "lxtools: import entries: LXPOST is changing the office's files for ann at front-desk since "
                          "01-05-1990 09:00:00. Nothing was imported; try again when it has ended.\n");
  }
  {
    // Beside another daily input it goes on: each entry is stored under the batch's short hold.
    const data::OfficeHolder lxentry{"LXENTRY", "bob", "back-office", "01-05-1990 09:00:00", data::OfficeUse::TypesEntries};
    const auto held = data::OfficeLock::take(session.data().data_directory(), lxentry);
    ASSERT_TRUE(held.granted());
    // A leftover posting journal turns the import away even though the hold beside it would allow
    // it. More entries added now could be mixed up with those the stopped posting has already
    // dealt with.
    std::ofstream(session.data().data_file("LXPOST.JNL")) << "x";
    const auto result = session.command({"import", "entries", csv.string(), "--apply"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("A posting of the daily entries was stopped part-way"), std::string::npos) << result.err;
    // Removing the journal leaves the other daily input as the only difference from an idle
    // office, so the success that follows shows that its hold alone is no obstacle.
    fs::remove(session.data().data_file("LXPOST.JNL"));
    const auto beside = session.command({"import", "entries", csv.string(), "--apply"},
                                        {{"LX_PRINTER", (session.data().program_directory() / "a.txt").string()}});
    EXPECT_EQ(beside.status, 0) << beside.out << beside.err;
  }
  // Exactly one entry longer, from the last attempt. If one of the two refused attempts had stored
  // its row, the file would have grown by more.
  EXPECT_EQ(session.data().data_file_bytes("LXENTRY.DAT").size(), before.size() + data::DailyEntry::kLength);
}

// The batch limit is tested on a dry run, so the user learns of a full batch before trying to
// apply anything.
TEST(ImportEntries, AFullBatchIsRefused) {
  ToolsFlow session;
  session.store_office();
  // Sets only the count to the limit and writes no entries for it, which spares the test 32767
  // records. One more row would make 32768, the figure the refusal names.
  session.data().set_entry_count(data::kCounterLimit);
  const fs::path csv = session.data().program_directory() / "entries.csv";
  std::ofstream(csv, std::ios::binary) << kHeader << "1990-01-05,12,,T,1,,,\r\n";
  const auto result = session.command({"import", "entries", csv.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("  line 2: refused: the batch would hold 32768 entries, more than the 32767 a batch holds: "
                            "post it first\n"),
            std::string::npos)
      << result.out;
}

// Another import that stopped leaves its entries pending: stored already,
// its file is tidied away; not stored, its lines are on the paper and this
// import waits until they are settled.
TEST(ImportEntries, AnotherStoppedImportsEntriesAreSettledFirst) {
  // Both outcomes start from the same pending file. What differs is whether its entry reached the
  // batch, and that decides between tidying up and waiting.
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored);
    ToolsFlow session;
    session.store_office();
    // The entry the other import was adding. It is for client 31, not the 12 of this test's own
    // row, so the two cannot be confused.
    data::DailyEntry theirs;
    theirs.file_number = "31";
    theirs.entry_type = "M";
    theirs.amount = 5;
    data::PendingImport pending;
    // The batch size when the other import began. Set against the present count, it shows how far
    // that import got: still 2 means nothing was stored, 3 means its one entry is in.
    pending.count_before = 2;
    pending.source = "other.csv";
    pending.lines = {7};
    pending.entries = {theirs.encode()};
    // Completes the other import's work by hand, record and count, leaving only its pending file
    // to be cleared away.
    if (stored) {
      session.data().write_entry(3, theirs);
      session.data().set_entry_count(3);
    }
    std::filesystem::path orphan;
    {
      // Writing a pending file needs a hold on the office, and the block ends that hold at once.
      // What remains is a file whose owner is gone, as after a stop; with the hold still in force
      // its import would seem to be running.
      const auto desk = data::OfficeLock::take(
          session.data().data_directory(), {"LXTOOLS", "bob", "desk", "", data::OfficeUse::TypesEntries});
      // Only the path is kept. The object returned by write is gone at the end of this statement,
      // yet its file stays on disk, and the rest of the test depends on that.
      orphan = data::PendingEntryFile::write(*desk.lock, session.data().data_directory(), pending).path();
    }
    const fs::path csv = session.data().program_directory() / "entries.csv";
    std::ofstream(csv, std::ios::binary) << kHeader << "1990-01-05,12,,T,1,,,\r\n";
    const std::string before = session.data().data_file_bytes("LXENTRY.DAT");
    const auto result = session.command({"import", "entries", csv.string(), "--apply"},
                                        {{"LX_PRINTER", (session.data().program_directory() / "a.txt").string()}});
    // With the other entry in place as record 3, this import goes through, takes record 4 and
    // removes the stale file. The rest of the loop body is about the other outcome, so it is
    // skipped.
    if (stored) {
      EXPECT_EQ(result.status, 0) << result.out << result.err;
      EXPECT_NE(result.out.find("as record 4,"), std::string::npos) << result.out;
      EXPECT_FALSE(fs::exists(orphan));
      continue;
    }
    EXPECT_EQ(result.status, 1);
    // The lines are on paper but not in the batch, so the import may neither drop them nor store
    // them unasked. It names the source, the line and the pending file, and leaves the decision to
    // the user.
    EXPECT_EQ(result.err, "lxtools: import entries: an import of other.csv (line 7) stopped after printing its lines, "
                          "before storing them (" + orphan.filename().string() + "). Run that import again, or start "
                          "the daily input, to store or drop them. Nothing was imported.\n");
    EXPECT_EQ(session.data().data_file_bytes("LXENTRY.DAT"), before);
    // The file must survive the refusal, since it holds the only stored copy of the entries that
    // are still to be settled.
    EXPECT_TRUE(fs::exists(orphan));
  }
}

}  // namespace
}  // namespace lx::tools::testing
