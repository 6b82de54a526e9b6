// Snapshots of the office's files: taken, kept, listed, restored byte for
// byte and undone; a damaged or partial copy refused before anything changes.

#include "safekeeping/snapshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "books/posting_history.h"
#include "safekeeping/posting_journal.h"
#include "tests/support/child_process.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;
using lx::testing::DataFixture;

// Runs snapshots and restores over a small office and compares the files byte for byte before and
// after. Taking a snapshot returns its name, find_copy turns the name into a folder, and restoring
// from that folder first takes a snapshot of the present files, which is what makes the restore
// reversible. A copy is checked before that step, so a refusal leaves both the files and the list
// of snapshots as they were. The posting history is treated apart: a snapshot records how it began
// and not its whole text. Clock readings are passed in, so snapshot names are known in advance.
ClockReading at(int minute, int second = 0) { return {2026, 12, 22, 7, minute, static_cast<double>(second)}; }

// Two clients and a batch of one entry waiting.
void store_office(DataFixture& data) {
  data.write_location();
  data.write_rates("DEC", "2026", 0.5F, 15, 500, "101");
  data.write_professional(1, "101", "ANN", 90);
  data.write_ledger(1, lx::testing::ledger_record("SMITH AND CO", "0012"));
  data.write_ledger(2, lx::testing::ledger_record("JONES LTD", "0044"));
  // The counters are set along with the records, because it is the counts, 2 clients and 1 entry,
  // that say how many records are in use.
  data.set_ledger_count(2);
  DailyEntry entry;
  entry.file_number = "0012";
  entry.entry_type = "T";
  entry.hours = 1.5F;
  entry.amount = 135;
  data.write_entry(1, entry);
  data.set_entry_count(1);
}

using FileBytes = std::map<std::string, std::string>;

FileBytes office_bytes(const DataFixture& data) {
  FileBytes bytes;
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT", "LXENTRY.DAT", "LXPOST.JNL", "LXHIST.journal"}) {
    // A missing file gets a text of its own, so it compares as different from an empty one. A
    // restore that left an empty file where there was none would be caught.
    bytes[name] = fs::exists(data.data_file(name)) ? data.data_file_bytes(name) : "<none>";
  }
  return bytes;
}

void overwrite(const fs::path& path, std::string_view bytes) {
  // Replaces the whole content and creates the file if it is missing. Binary mode keeps the bytes
  // exactly as given.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(Snapshots, RestoreGivesTheFilesBackByteForByteAndCanBeUndone) {
  DataFixture data;
  store_office(data);
  // The history has to exist before the snapshot, so that the restore has a length to cut it back
  // to.
  overwrite(posting_history_path(data.data_directory()), "; batch 3/00000001 posted\n");
  const FileBytes before = office_bytes(data);
  const std::string taken = take_snapshot(data.data_directory(), at(5), "posting");
  EXPECT_EQ(taken, "20261222-070500-posting");

  // The posting writes: a client's balance, the count, its block in the
  // history and a journal left by a stop. Restored, the history must lose the
  // block too, or the batch posted again would be in the books twice.
  auto client = data.read_ledger(1);
  client.balance_due = 135;
  data.write_ledger(1, client);
  data.set_entry_count(-1);
  overwrite(posting_journal_path(data.data_directory()), "journal bytes");
  overwrite(posting_history_path(data.data_directory()),
            "; batch 3/00000001 posted\n\n; batch 1/0000ABCD client 1/1 record 1 opening $0.00: 0012 SMITH AND CO\n");
  // Taken after all the changes, as the state which undoing the restore must bring back, journal
  // included.
  const FileBytes after = office_bytes(data);

  const RestoreOutcome restored = restore_copy(data.data_directory(), find_copy(data.data_directory(), taken), at(9));
  EXPECT_EQ(office_bytes(data), before);
  // The journal did not exist when the snapshot was taken, so restoring means deleting it, and the
  // outcome names it.
  EXPECT_EQ(restored.removed, std::vector<std::string>{"LXPOST.JNL"});
  EXPECT_EQ(restored.undo_snapshot, "20261222-070900-restore");
  EXPECT_FALSE(fs::exists(data.data_directory() / "LXRESTORE.TMP"));

  EXPECT_FALSE(stopped_restore(data.data_directory())) << "a finished restore leaves nothing to finish";

  // The undo is an ordinary restore from the snapshot the first one took, here at 07:09:00.
  restore_copy(data.data_directory(), find_copy(data.data_directory(), restored.undo_snapshot), at(10));
  EXPECT_EQ(office_bytes(data), after);
}

TEST(Snapshots, ARestoreStoppedWhileReplacingTheFilesIsToldUntilItIsRunAgain) {
  DataFixture data;
  store_office(data);
  const FileBytes before = office_bytes(data);
  const fs::path folder = find_copy(data.data_directory(), take_snapshot(data.data_directory(), at(5), "posting"));
  data.set_entry_count(-1);
  // What a restore killed between two of its renames leaves beside the files.
  const fs::path work = data.data_directory() / kRestoreWorkFolder;
  // The work folder with this file in it is the sign of a restore stopped halfway. Its two lines
  // name the copy being restored and the snapshot to go back to, and both appear in the advice to
  // the operator.
  fs::create_directory(work);
  overwrite(work / kRestoreReplacingName, "source " + folder.string() + "\nundo 20261222-070900-restore\n");

  const auto stopped = stopped_restore(data.data_directory());
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->source, folder.string());
  EXPECT_EQ(stopped_restore_text(*stopped),
            "A restore was stopped while it put the files back: some are restored, some not. Finish it with: "
            "lxtools restore " + folder.string() + "  or go back with: lxtools restore 20261222-070900-restore");

  // Runs with the leftover work folder still in place, so a restore must cope with one and clear
  // it. If it did not, the operator could not follow the advice just given.
  restore_copy(data.data_directory(), folder, at(9));
  EXPECT_FALSE(stopped_restore(data.data_directory()));
  EXPECT_EQ(office_bytes(data), before);
}

TEST(Snapshots, KeepsTheLastTwentyAndReusesAnUnchangedOne) {
  DataFixture data;
  store_office(data);
  const std::string first = take_snapshot(data.data_directory(), at(0), "erase");
  // An unchanged office gets the existing snapshot's name back, though both the time and the
  // reason differ.
  EXPECT_EQ(take_snapshot(data.data_directory(), at(1), "posting"), first) << "nothing changed since";
  for (int n = 1; n <= 21; ++n) {
    // Each round changes the ledger count, since otherwise the snapshot before it would be reused.
    // The first round already differs, with 1 against the 2 of the stored office.
    data.set_ledger_count(static_cast<float>(n));
    take_snapshot(data.data_directory(), at(n), "posting");
  }
  // Two taken in the same second get names of their own.
  data.set_ledger_count(2);
  EXPECT_EQ(take_snapshot(data.data_directory(), at(21), "posting"), "20261222-072100-posting-2");

  const std::vector<SnapshotListing> listed = list_snapshots(data.data_directory());
  // 23 snapshots were made: the first, 21 in the loop and the one with the suffix. Keeping 20
  // drops the first and those of minutes 1 and 2, so the oldest left is from 07:03.
  ASSERT_EQ(listed.size(), kSnapshotsKept);
  EXPECT_EQ(listed.front().name, "20261222-070300-posting");
  EXPECT_EQ(listed.back().name, "20261222-072100-posting-2");
  EXPECT_TRUE(listed.back().check.sound());
  EXPECT_EQ(counts_text(listed.back().ledger_count, listed.back().entry_count), "2 clients, 1 entry waiting");
}

TEST(Snapshots, ADamagedOrPartialCopyIsRefusedBeforeAnythingChanges) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*damage)(const fs::path& folder);
    const char* line;
  };
  // Each case damages one thing and expects its own message. Cutting the ledgers from 278 bytes to
  // 139 leaves exactly one whole record, so the copy must be checked against its listed size and
  // not only for whole records. The entry file filled with 'x' is expected to fail on its content,
  // not on its length.
  const Case cases[] = {
      {"never finished", [](const fs::path& f) { fs::remove(f / kCopyListName); }, "LXCOPY.TXT is missing"},
      {"list cut short",
       [](const fs::path& f) { fs::resize_file(f / kCopyListName, fs::file_size(f / kCopyListName) - 4); },
       "LXCOPY.TXT is damaged or cut short"},
      {"file cut", [](const fs::path& f) { fs::resize_file(f / "LXACCTS.DAT", 139); },
       "LXACCTS.DAT is 139 bytes, but 278 were copied."},
      {"file changed", [](const fs::path& f) { overwrite(f / "LXENTRY.DAT", std::string(136, 'x')); },
       "LXENTRY.DAT has changed since it was copied"},
      {"file gone", [](const fs::path& f) { fs::remove(f / "LXSCHED.DAT"); }, "LXSCHED.DAT is missing from the copy."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFixture data;
    store_office(data);
    const fs::path folder = find_copy(data.data_directory(), take_snapshot(data.data_directory(), at(5), "posting"));
    // Makes the present files differ from the copy, so that a restore which went ahead anyway
    // would show in the comparison.
    data.set_entry_count(-1);
    const FileBytes present = office_bytes(data);
    c.damage(folder);
    try {
      restore_copy(data.data_directory(), folder, at(9));
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "restored";
    } catch (const RestoreRefused& refused) {
      ASSERT_EQ(refused.lines().size(), 1U);
      EXPECT_NE(refused.lines()[0].find(c.line), std::string::npos) << refused.lines()[0];
    }
    EXPECT_EQ(office_bytes(data), present);
    // The damaged copy is itself still listed, so 1 means that the refusal came before the
    // snapshot of the present files.
    EXPECT_EQ(list_snapshots(data.data_directory()).size(), 1U) << "no snapshot of the present files";
  }
}

// The history is not copied into a snapshot: the snapshot knows its length and
// checksum, a restore cuts it back to them, and the restore's own snapshot
// holds the cut-off part, so undoing it puts every byte back.
TEST(Snapshots, TheHistoryIsKeptAsItsBeginningAndTheCutPartGoesIntoTheUndo) {
  DataFixture data;
  store_office(data);
  const fs::path history = posting_history_path(data.data_directory());
  const std::string years(200000, 'h');  // a long history, already posted
  overwrite(history, years);
  const fs::path taken = find_copy(data.data_directory(), take_snapshot(data.data_directory(), at(5), "posting"));
  EXPECT_FALSE(fs::exists(taken / "LXHIST.journal"));
  // At the time it is taken the history has nothing beyond its recorded beginning, so the tail is
  // empty.
  EXPECT_EQ(fs::file_size(taken / "LXHIST.journal.tail"), 0U);
  EXPECT_TRUE(list_snapshots(data.data_directory()).back().check.sound());

  const std::string posted = "\n; batch 4/00000002 client 1/1 record 1 opening $0.00: 0012 SMITH AND CO\n";
  // The old text stays in front of the new block, which is what lets the restore recognise the
  // beginning and cut after it.
  overwrite(history, years + posted);
  const RestoreOutcome restored = restore_copy(data.data_directory(), taken, at(9));
  EXPECT_EQ(data.data_file_bytes("LXHIST.journal"), years);
  const fs::path undo = find_copy(data.data_directory(), restored.undo_snapshot);
  std::ifstream tail(undo / "LXHIST.journal.tail", std::ios::binary);
  // The undo snapshot holds just the 'posted' text, not the 200,000 bytes before it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tail), {}), posted);

  // Works because the history was cut to the very beginning the undo snapshot expects. The tail is
  // then added after it.
  restore_copy(data.data_directory(), undo, at(10));
  EXPECT_EQ(data.data_file_bytes("LXHIST.journal"), years + posted);
}

// An office without a history yet: the restore removes the present one,
// and its undo brings all of it back from its snapshot.
TEST(Snapshots, ARestoreToNoHistoryIsUndoneWithTheWholeHistory) {
  DataFixture data;
  store_office(data);
  // No history exists at this point, so there is no beginning to cut back to and the restore has
  // to remove the file altogether.
  const fs::path folder = find_copy(data.data_directory(), take_snapshot(data.data_directory(), at(5), "posting"));
  overwrite(posting_history_path(data.data_directory()), "; batch 3/00000001 posted\n");
  const RestoreOutcome restored = restore_copy(data.data_directory(), folder, at(9));
  EXPECT_FALSE(fs::exists(posting_history_path(data.data_directory())));
  restore_copy(data.data_directory(), find_copy(data.data_directory(), restored.undo_snapshot), at(10));
  // Nothing of the history was left on disk to build on, so the undo snapshot must have held all
  // of it.
  EXPECT_EQ(data.data_file_bytes("LXHIST.journal"), "; batch 3/00000001 posted\n");
}

TEST(Snapshots, AHistoryThatNoLongerBeginsAsItDidIsRefused) {
  struct Case {
    const char* what;
    std::string history_now;
  };
  const std::string kept = "; batch 3/00000001 posted\n";
  // The kept text is 26 bytes long. The first case is longer but has a 9 where a 1 was, the second
  // has only the first 10 bytes, and in the third an empty string stands for deleting the file.
  const Case cases[] = {
      {"edited by hand", "; batch 3/00000009 posted\n\n; more"},
      {"cut short", "; batch 3/"},
      {"removed", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFixture data;
    store_office(data);
    const fs::path history = posting_history_path(data.data_directory());
    overwrite(history, kept);
    const fs::path folder = find_copy(data.data_directory(), take_snapshot(data.data_directory(), at(5), "posting"));
    if (c.history_now.empty()) {
      fs::remove(history);
    } else {
      overwrite(history, c.history_now);
    }
    const FileBytes present = office_bytes(data);
    try {
      restore_copy(data.data_directory(), folder, at(9));
      ADD_FAILURE() << "restored";
    } catch (const RestoreRefused& refused) {
      ASSERT_EQ(refused.lines().size(), 1U);
      EXPECT_NE(refused.lines()[0].find("LXHIST.journal no longer begins with the 26 bytes"), std::string::npos)
          << refused.lines()[0];
    }
    // Compared with the state after the tampering, not with the snapshot: a refused restore leaves
    // even a wrong history as it found it.
    EXPECT_EQ(office_bytes(data), present);
    EXPECT_EQ(list_snapshots(data.data_directory()).size(), 1U) << "no snapshot of the present files";
  }
}

// Snapshots made before held a whole copy of the history: they restore as
// they did, and the restore's snapshot keeps the whole present history.
TEST(Snapshots, AWholeCopyOfTheHistoryStillRestoresAndIsUndone) {
  DataFixture data;
  store_office(data);
  overwrite(posting_history_path(data.data_directory()), "; batch 3/00000001 posted\n");
  const FileBytes before = office_bytes(data);
  // The snapshot is built by hand below, so the folder that take_snapshot would provide has to be
  // made first.
  fs::create_directories(snapshots_folder(data.data_directory()));
  const fs::path old = snapshots_folder(data.data_directory()) / "20261222-070000-posting";
  make_copy_folder(old, office_files_to_copy(data.data_directory()), "2026-12-22 07:00:00", "posting");
  // Confirms that this copy holds the whole history. Without that the test would only repeat the
  // case of the cut history.
  ASSERT_TRUE(fs::exists(old / "LXHIST.journal"));

  data.set_entry_count(-1);
  overwrite(posting_history_path(data.data_directory()), "; batch 3/00000001 posted\n\n; batch 4 and more\n");
  const FileBytes after = office_bytes(data);
  // The whole copy replaces the history, so the text now in place need not begin as the copied one
  // does.
  const RestoreOutcome restored = restore_copy(data.data_directory(), old, at(9));
  EXPECT_EQ(office_bytes(data), before);
  restore_copy(data.data_directory(), find_copy(data.data_directory(), restored.undo_snapshot), at(10));
  EXPECT_EQ(office_bytes(data), after);
}

TEST(Snapshots, AFullDiskStopsTheSnapshotWithTheFilesUntouched) {
  DataFixture data;
  store_office(data);
  const FileBytes present = office_bytes(data);
  // The ledgers (278 bytes) fit, the rates file (1,978 bytes) does not.
  const int status = lx::testing::run_in_child({std::uint64_t{1000}, false}, [&data] {
    try {
      // Runs in a child process so that the size limit does not bind the test process, which goes
      // on to read the files.
      take_snapshot(data.data_directory(), at(5), "posting");
    } catch (const RuntimeError& error) {
      // The exit status tells three endings apart: 0 for the expected refusal, 2 for an error with
      // another message and 1 for a snapshot that went through.
      return std::string(error.what()).find("too large") != std::string::npos ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(office_bytes(data), present);
  // The ledgers had already been copied when the rates file failed, so an empty folder means that
  // the files written before the failure were cleared away too.
  EXPECT_TRUE(fs::is_empty(snapshots_folder(data.data_directory()))) << "the half-made snapshot is removed";
}

}  // namespace
}  // namespace lx::data
