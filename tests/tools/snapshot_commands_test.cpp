// lxtools snapshots and restore: the listing with its counts, a restore and
// its undo, and the refusals (files in use, a damaged copy, an unknown name).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sections/audit_copy.h"
#include "safekeeping/backup_copy.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/snapshots.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// Fixed so that the names are known beforehand: the date, the time padded to two digits each, then
// the reason, which gives 20261222-070530-posting.
const ClockReading kPosting{2026, 12, 22, 7, 5, 30};

// Takes one data directory through three states: no snapshots, a complete one, and one with a file
// missing. Having none is not an error and exits 0.
TEST(SnapshotCommands, ListsTheSnapshotsWithTheirCounts) {
  ToolsFlow session;
  session.store_office();
  auto result = session.command({"snapshots"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("No snapshots in "), std::string::npos) << result.out;

  data::take_snapshot(session.data().data_directory(), kPosting, "posting");
  result = session.command({"snapshots"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("  20261222-070530-posting   2026-12-22 07:05:30  posting"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("3 clients, 2 entries waiting\n"), std::string::npos) << result.out;

  // Losing a single file is enough to make the copy unusable. It must still be listed, with the
  // file named, and the exit status turns to 1 so that a script notices.
  fs::remove(data::snapshots_folder(session.data().data_directory()) / "20261222-070530-posting" / "LXENTRY.DAT");
  result = session.command({"snapshots"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("DAMAGED, cannot be restored: LXENTRY.DAT is missing from the copy."), std::string::npos)
      << result.out;
}

// A restore has to be reversible: the command names an undo snapshot, and restoring that one must
// bring back both the later change and the audit copies that were moved away.
TEST(SnapshotCommands, RestorePutsTheFilesBackAndSaysHowToUndoIt) {
  ToolsFlow session;
  session.store_office();
  const std::string before = session.data().data_file_bytes("LXACCTS.DAT");
  data::take_snapshot(session.data().data_directory(), kPosting, "posting");
  // A fourth client is added after the snapshot, so the ledger file now differs from its copy and
  // the restore has something to take back.
  session.data().write_ledger(4, lx::testing::ledger_record("DOYLE", "0040"));
  const std::string changed = session.data().data_file_bytes("LXACCTS.DAT");
  // The audit trail kept of the batch as it stands now: not of the batch put back.
  const fs::path copies = audit_copy_folder(session.data().data_directory());
  fs::create_directory(copies);
  const fs::path copy = copies / "20261222-080000.000-0000042-01.txt";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the restore moves it.
  std::ofstream(copy, std::ios::binary) << "THE RUN'S LINES\r\n";

  auto result = session.command({"restore", "20261222-070530-posting"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), before);
  EXPECT_FALSE(fs::exists(copies));
  EXPECT_NE(result.out.find("  LXAUDIT/  the audit trail's kept copies moved into the undo snapshot"), std::string::npos)
      << result.out;
  // The undo snapshot now holds the audit folder as well, and the listing must not take it for a
  // damaged one.
  EXPECT_EQ(session.command({"snapshots"}).status, 0);
  const std::string undo_marker = "undo with: lxtools restore ";
  const std::size_t at = result.out.find(undo_marker);
  ASSERT_NE(at, std::string::npos) << result.out;
  // The name runs from the end of the marker to the end of its line. The marker has 27 characters,
  // so with the marker at 100 and the newline at 150 the name starts at 127 and is 150 - 100 - 27
  // = 23 long.
  const std::string undo = result.out.substr(at + undo_marker.size(), result.out.find('\n', at) - at - undo_marker.size());

  result = session.command({"restore", undo});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), changed);
  // Read at the path it was first written to, so the undo must return the copy to its own place
  // under its own name.
  EXPECT_EQ(lx::testing::whole_file(copy), "THE RUN'S LINES\r\n");
  EXPECT_NE(result.out.find("  LXAUDIT/  the audit trail's kept copies put back with the batch they were printed for"),
            std::string::npos)
      << result.out;
}

TEST(SnapshotCommands, ABackupIsRestoredOntoAComputerWhoseDataFolderIsNotMadeYet) {
  ToolsFlow session;
  session.store_office();
  const std::string ledgers = session.data().data_file_bytes("LXACCTS.DAT");
  const fs::path usb = session.data().program_directory() / "usb";
  fs::create_directory(usb);
  const data::BackupMade made =
      data::make_backup(session.data().program_directory(), session.data().data_directory(), usb, kPosting);
  // Only the data folder goes. The backup lies under the program directory and remains to be
  // restored from.
  fs::remove_all(session.data().data_directory());

  // Here restore is given a folder's path instead of a snapshot's name, and has to create the data
  // folder itself.
  const auto result = session.command({"restore", made.folder.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("  LXDRIVE.DAT  left as it is here\n"), std::string::npos) << result.out;
  EXPECT_EQ(session.data().data_file_bytes("LXACCTS.DAT"), ledgers);
}

TEST(SnapshotCommands, RestoreRefusesAndChangesNothing) {
  ToolsFlow session;
  session.store_office();
  data::take_snapshot(session.data().data_directory(), kPosting, "posting");
  // Makes the rates file differ from the snapshot, so a restore that went ahead despite its
  // refusal would show in the bytes compared at the end.
  session.data().set_entry_count(-1);
  const std::string present = session.data().data_file_bytes("LXSCHED.DAT");

  {
    // The lock is held only within this block. Once it is released, the second refusal can come
    // only from the unknown name.
    const data::OfficeLockAttempt entry = data::OfficeLock::take(
        session.data().data_directory(), {"LXENTRY", "bob", "back-office", "12-22-2026 07:00:00", data::OfficeUse::TypesEntries});
    ASSERT_TRUE(entry.granted());
    const auto result = session.command({"restore", "20261222-070530-posting"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("LXENTRY is using the office's files for bob at back-office since 12-22-2026 07:00:00. "
                              "Nothing was restored"),
              std::string::npos)
        << result.err;
  }
  auto result = session.command({"restore", "no-such-snapshot"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no snapshot is named no-such-snapshot (lxtools snapshots lists them)"), std::string::npos) << result.err;

  EXPECT_EQ(session.data().data_file_bytes("LXSCHED.DAT"), present);
  // A refused restore must not leave an undo snapshot behind either, so the one taken above is
  // still the only one.
  EXPECT_EQ(data::list_snapshots(session.data().data_directory()).size(), 1U);
}

}  // namespace
}  // namespace lx::tools::testing
