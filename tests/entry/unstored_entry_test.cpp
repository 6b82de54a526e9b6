// An entry whose audit line a stopped run printed but never stored: the next
// start shows it and stores it or drops it as the operator says, and leaves
// alone what is not its business.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/rate_record.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/pending_entry.h"
#include "tests/entry/entry_flow.h"

namespace lx::entry::testing {
namespace {

// The entry that the pending files here hold: 1.5 hours at 60 make the 90 shown as its amount. An
// import's file holds it twice, hence the 180.00 there.
data::DailyEntry printed_entry() {
  data::DailyEntry entry = expected_entry("0012", "Acme Ltd", "T", "5", "DT", "SMITH", "Review of file");
  entry.hourly_rate = 60;
  entry.hours = 1.5F;
  entry.amount = 90;
  return entry;
}

// Takes the office lock as another operator. The office is held as long as the returned lock
// lives, and that decides whether a pending file counts as left over or as somebody's work in
// progress.
data::OfficeLock desk(const std::filesystem::path& directory) {
  data::OfficeLockAttempt attempt =
      data::OfficeLock::take(directory, {"LXENTRY", "other", "desk 2", "", data::OfficeUse::TypesEntries});
  EXPECT_TRUE(attempt.granted());
  return std::move(*attempt.lock);
}

// The pending file a run leaves when it is killed between the line and the store.
std::filesystem::path leave_orphan(EntryFlow& flow, int count_before) {
  // The lock is released when this returns while the file stays on disk, which makes it an orphan
  // to the next start. `count_before` is the size of the batch when the file was written; if the
  // entry was stored after all, it stands beyond that count.
  const data::OfficeLock lock = desk(flow.data().data_directory());
  return data::PendingEntryFile::write(lock, flow.data().data_directory(), {count_before, printed_entry().encode()})
      .path();
}

TEST(UnstoredEntry, TheNextStartShowsTheEntryAsItsLinePrintedIt) {
  EntryFlow flow;
  leave_orphan(flow, 0);
  flow.run_until_waiting();
  const std::vector<std::pair<int, std::string>> rows{
      {5, "The daily input or an import stopped after this entry's line was"},
      {6, "printed on the audit trail, before it was stored in the batch:"},
      {8, "    Date ............. DEC 5 1989"},
      {9, "    File Number ...... 0012"},
      {10, "    Client ........... Acme Ltd"},
      {11, "    Type ............. T"},
      {12, "    Amount ........... $    90.00"},
      {14, "Store it in the batch now?  Y/N  "},
      {15, "<RETURN> or Y stores it; N drops it if it was never meant."},
  };
  // Compares from column 8 for the length of the text, so what follows it on the row is not
  // checked.
  for (const auto& [row, text] : rows) {
    EXPECT_EQ(flow.page().text_at(row, 8, static_cast<int>(text.size())), text) << flow.page().dump();
  }
  EXPECT_NE(flow.page().dump().find("[ An Entry Was Printed But Not Stored ]"), std::string::npos);
}

TEST(UnstoredEntry, StoredAfterTheBatchOrDroppedAsTheOperatorAnswers) {
  struct Case {
    std::vector<std::string_view> answers;
    bool stored;
    std::string_view told;
  };
  // With two older entries in the batch the leftover one becomes entry 3. Enter or Y stores it; N
  // must be confirmed with Y or YES, and Enter at that point leads back to the first question. X
  // counts as no answer.
  const std::vector<Case> cases{
      {{""}, true, "Stored as entry 3 of the batch.  Tap any key"},
      {{"y"}, true, "Stored as entry 3 of the batch.  Tap any key"},
      {{"N", "Y"}, false, "Dropped: strike its line out on the audit trail.  Tap any key"},
      // A drop not confirmed asks again.
      {{"N", "", "Y"}, true, "Stored as entry 3 of the batch.  Tap any key"},
      {{"X", "N", "YES"}, false, "Dropped: strike its line out on the audit trail.  Tap any key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    EntryFlow flow;
    const data::DailyEntry older = expected_entry("1200", "Baker & Sons", "M", "1", "DT", "SMITH", "older");
    flow.data().write_entry(1, older);
    flow.data().write_entry(2, older);
    // The count is 2 but the pending file will say 1: the batch has grown since, yet entry 2 is a
    // different entry, so growth alone must not be taken as proof that this one was stored.
    flow.set_entry_count(2);
    // Another desk stored entry 2 after this entry's file was written.
    const std::filesystem::path orphan = leave_orphan(flow, 1);
    for (std::string_view answer : c.answers) flow.host().answer(answer);
    // This run ends waiting at the closing message; the keys typed further down go to a new start.
    flow.run_until_waiting();
    EXPECT_EQ(flow.page().text_at(17, 8, static_cast<int>(c.told.size())), c.told) << flow.page().dump();

    // The next start finds nothing more to settle.
    flow.start_printing().entry_head("6", "1200", "", "M").answers({"10", "typed", ""});
    flow.the_end(true);
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    EXPECT_FALSE(std::filesystem::exists(orphan));
    EXPECT_EQ(flow.entry_bytes(2), bytes_of(older));
    // Two older entries, the leftover one if stored, then the one typed now: 4, or 3 after a drop.
    const int typed_as = c.stored ? 4 : 3;
    if (c.stored) {
      EXPECT_EQ(flow.entry_bytes(3), bytes_of(printed_entry()));
    }
    EXPECT_EQ(flow.data().read_entry(typed_as).subject, padded("typed", 30));
    EXPECT_EQ(flow.stored_entry_count(), typed_as);
    // The stopped run's line is on its own paper: this run prints only its own.
    int lines = 0;
    // An audit line ends in its type. The entry typed here is an M, so a line ending in T could
    // only be the leftover entry printed again.
    for (const std::string& line : flow.printed()) lines += line.ends_with(" T") ? 1 : 0;
    EXPECT_EQ(lines, 0);
  }
}

// The batch was empty when the file was written and now holds the very same record, so the run
// stopped after the store. The file is removed without a question.
TEST(UnstoredEntry, AnEntryStoredBeforeItsRunStoppedIsNotStoredAgain) {
  EntryFlow flow;
  flow.data().write_entry(1, printed_entry());
  flow.set_entry_count(1);
  const std::filesystem::path orphan = leave_orphan(flow, 0);
  const std::string page = flow.run_until_waiting();
  // This note belongs to an ordinary start; a run that waits on it has not stopped to ask about
  // the entry.
  EXPECT_NE(page.find("Compressed Font REQUIRED"), std::string::npos) << page;
  EXPECT_FALSE(std::filesystem::exists(orphan));
  EXPECT_EQ(flow.stored_entry_count(), 1);
  EXPECT_EQ(flow.entry_file(), bytes_of(printed_entry()));
}

TEST(UnstoredEntry, ASecondOperatorsPendingEntryIsLeftToThem) {
  EntryFlow flow;
  // The lock stays held until the test ends, unlike in leave_orphan, so the pending file belongs
  // to a run still at work: it must be neither asked about nor removed.
  const data::OfficeLock other_desk = desk(flow.data().data_directory());
  const data::PendingEntryFile theirs =
      data::PendingEntryFile::write(other_desk, flow.data().data_directory(), {0, printed_entry().encode()});
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Compressed Font REQUIRED"), std::string::npos) << page;
  EXPECT_TRUE(std::filesystem::exists(theirs.path()));
  EXPECT_EQ(flow.entry_file(), "");
}

TEST(UnstoredEntry, APendingFileThatCannotBeReadIsKeptAsideAndTheOperatorTold) {
  EntryFlow flow;
  const std::filesystem::path orphan = leave_orphan(flow, 0);
  // Cuts the file below its 152 bytes, so it no longer holds a whole entry.
  std::filesystem::resize_file(orphan, 60);
  const std::string page = flow.run_until_waiting();
  const std::string name = orphan.filename().string();
  // The message is broken over the window's rows and contains the file's name, so it is looked for
  // piece by piece.
  for (const std::string& words : {"The pending entry file " + name + " cannot be read: it",
                                   std::string("holds 60 bytes instead of 152. It is kept as"), name + ".BAD.",
                                   std::string("If the audit trail shows an entry the batch lacks (lxtools"),
                                   std::string("export lists the batch), type it again."),
                                   std::string("Tap any key to go on")}) {
    EXPECT_NE(page.find(words), std::string::npos) << words << "\n" << page;
  }
  EXPECT_EQ(std::filesystem::file_size(orphan.string() + ".BAD"), 60U);
  EXPECT_FALSE(std::filesystem::exists(orphan));
  EXPECT_EQ(flow.entry_file(), "");

  // Kept aside, it is not shown again.
  EXPECT_NE(flow.run_until_waiting().find("Compressed Font REQUIRED"), std::string::npos);
}

// What a bulk import leaves when it is stopped between its first line and
// its store: its two entries pending together, every line printed or not.
std::filesystem::path leave_import_orphan(EntryFlow& flow, int count_before, bool printed) {
  const data::OfficeLock lock = desk(flow.data().data_directory());
  data::PendingImport pending;
  pending.count_before = count_before;
  pending.source = "hours.csv";
  pending.lines = {2, 3};
  pending.entries = {printed_entry().encode(), printed_entry().encode()};
  // The file is written without the mark, which is set by a second step. An import whose file
  // lacks it stopped at an unknown point of its printing, hence the window's "some lines, perhaps
  // all".
  data::PendingEntryFile file = data::PendingEntryFile::write(lock, flow.data().data_directory(), pending);
  if (printed) file.mark_printed(pending);
  return file.path();
}

TEST(UnstoredEntry, AnImportsEntriesAreShownTogetherAndStoredOrDroppedTogether) {
  struct Case {
    bool printed;
    std::vector<std::string_view> answers;
    int stored;  // entries in the batch after the older one
    std::string_view told;
  };
  const std::vector<Case> cases{
      {true, {""}, 2, "Stored as entries 2 to 3 of the batch.  Tap any key"},
      {false, {"N", "Y"}, 0, "Dropped: strike their lines out on the audit trail.  Tap any key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EntryFlow flow;
    const data::DailyEntry older = expected_entry("1200", "Baker & Sons", "M", "1", "DT", "SMITH", "older");
    flow.data().write_entry(1, older);
    flow.set_entry_count(1);
    const std::filesystem::path orphan = leave_import_orphan(flow, 1, c.printed);
    // This run gets no answer and stops at the question, so the file must outlast it: the second
    // run below has to find it again to take the answers.
    flow.run_until_waiting();
    const std::vector<std::pair<int, std::string>> rows{
        {5, c.printed ? "An import stopped after printing the lines of these entries,"
                      : "An import stopped while printing the lines of these entries,"},
        {6, "before it stored any of them in the batch:"},
        {8, "    Entries .......... 2"},
        {9, "    From the file .... hours.csv"},
        {10, "    Its lines ........ lines 2 to 3"},
        {11, std::string("    On the paper ..... ") + (c.printed ? "every line" : "some lines, perhaps all")},
        {12, "    Amount ........... $       180.00"},
        {14, "Store them in the batch now?  Y/N  "},
        {15, "<RETURN> or Y stores them; N drops them if never meant."},
    };
    for (const auto& [row, text] : rows) {
      EXPECT_EQ(flow.page().text_at(row, 8, static_cast<int>(text.size())), text) << flow.page().dump();
    }
    for (std::string_view answer : c.answers) flow.host().answer(answer);
    flow.run_until_waiting();
    EXPECT_EQ(flow.page().text_at(17, 8, static_cast<int>(c.told.size())), c.told) << flow.page().dump();
    EXPECT_FALSE(std::filesystem::exists(orphan));
    EXPECT_EQ(flow.stored_entry_count(), 1 + c.stored);
    // After a drop the bound is 1 and the loop checks nothing; the count above has then shown that
    // nothing was added.
    for (int n = 2; n <= 1 + c.stored; ++n) EXPECT_EQ(flow.entry_bytes(n), bytes_of(printed_entry()));
  }
}

// Both records stand in the batch beyond the count of 0 that the file gives, so the whole import
// is known to be stored and the file goes without a question.
TEST(UnstoredEntry, AnImportsEntriesStoredBeforeItStoppedAreNotStoredAgain) {
  EntryFlow flow;
  flow.data().write_entry(1, printed_entry());
  flow.data().write_entry(2, printed_entry());
  flow.set_entry_count(2);
  const std::filesystem::path orphan = leave_import_orphan(flow, 0, true);
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Compressed Font REQUIRED"), std::string::npos) << page;
  EXPECT_FALSE(std::filesystem::exists(orphan));
  EXPECT_EQ(flow.stored_entry_count(), 2);
}

}  // namespace
}  // namespace lx::entry::testing
