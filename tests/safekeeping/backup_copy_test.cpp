// Backups into the operator's backup folder: every file copied and listed,
// the folder setting kept, and a folder that is missing, read-only or full
// reported with the office's files untouched; a backup restored.

#include "safekeeping/backup_copy.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "safekeeping/snapshots.h"
#include "tests/support/child_process.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;
using lx::testing::DataFixture;

// Makes backups of a small office, checks the copies, restores one and then provokes backups that
// fail. The fixed clock reading gives the dated folder a known name: 2026-12-22 08:15:30 becomes
// LXBACKUP-20261222-081530. The tests that make backups store the office first, note the bytes
// that must survive, run the operation and compare. The failing backups run in a child process, so
// their limits do not reach the test program itself.
const ClockReading kNow{2026, 12, 22, 8, 15, 30};

// Writes one client and no daily entries; the backup test relies on LXENTRY.DAT being absent.
void store_office(DataFixture& data) {
  data.write_location();
  data.write_rates("DEC", "2026", 0.5F, 15, 500, "101");
  data.write_ledger(1, lx::testing::ledger_record("SMITH AND CO", "0012"));
  data.set_ledger_count(1);
}

TEST(Backups, TheFolderSettingIsKeptInTheProgramDirectory) {
  DataFixture data;
  EXPECT_FALSE(stored_backup_folder(data.program_directory()));
  // The space in the path must survive, and the newline that ends the stored line is not part of
  // the path read back.
  store_backup_folder(data.program_directory(), "/media/usb stick/office");
  EXPECT_EQ(data.program_file_bytes("LXBACKUP.CFG"), "/media/usb stick/office\n");
  EXPECT_EQ(stored_backup_folder(data.program_directory()), fs::path("/media/usb stick/office"));
}

TEST(Backups, EveryFileIsCopiedIntoANewDatedFolderAndCanBeRestored) {
  DataFixture data;
  store_office(data);
  const fs::path folder = data.program_directory() / "usb";
  fs::create_directory(folder);
  const BackupMade made = make_backup(data.program_directory(), data.data_directory(), folder, kNow);
  EXPECT_EQ(made.folder, folder / "LXBACKUP-20261222-081530");
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT"}) {
    std::ifstream in(made.folder / name, std::ios::binary);
    const std::string copy((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(copy, data.data_file_bytes(name)) << name;
  }
  EXPECT_EQ(fs::file_size(made.folder / "LXDRIVE.DAT"), 72U);
  EXPECT_TRUE(check_copy_folder(made.folder).sound());
  // No daily entries and no journal: listed as absent, not copied.
  ASSERT_NE(made.list.find("LXENTRY.DAT"), nullptr);
  EXPECT_FALSE(made.list.find("LXENTRY.DAT")->present);
  // The clock has not moved, so the dated name is taken and the second backup gets -2 instead of
  // writing over the first.
  EXPECT_EQ(make_backup(data.program_directory(), data.data_directory(), folder, kNow).folder,
            folder / "LXBACKUP-20261222-081530-2");

  const std::string before = data.data_file_bytes("LXACCTS.DAT");
  // A second client makes the live file differ from the copy; without it the comparison after the
  // restore would pass even if nothing had been put back.
  data.write_ledger(2, lx::testing::ledger_record("JONES LTD", "0044"));
  const RestoreOutcome outcome = restore_copy(data.data_directory(), find_copy(data.data_directory(), made.folder.string()),
                                              kNow);
  EXPECT_EQ(data.data_file_bytes("LXACCTS.DAT"), before);
  EXPECT_EQ(outcome.restored, (std::vector<std::string>{"LXSCHED.DAT", "LXACCTS.DAT"}));
  // The location file is in the backup, but a restore leaves it alone and reports it as left.
  EXPECT_EQ(outcome.left, std::vector<std::string>{"LXDRIVE.DAT"});
}

TEST(Backups, AFolderThatCannotTakeTheBackupIsReportedAndNothingChanges) {
  struct Case {
    const char* what;
    lx::testing::ChildLimits limits;
    const char* message;
  };
  const bool permissions = lx::testing::permissions_can_be_enforced();
  const Case cases[] = {
      {"missing", {}, "is not there. Is the disk in its drive"},
      {"a file", {}, "is not a folder"},
      {"read-only", {std::nullopt, true}, "may not write there. Put it right with: chmod u+w"},
      {"full", {std::uint64_t{1000}, false}, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Skips just the read-only row where permissions have no force, since the backup could then
    // write into the folder.
    if (c.limits.without_override && !permissions) continue;
    DataFixture data;
    store_office(data);
    fs::path folder = data.program_directory() / "backups";
    if (std::string(c.what) == "a file") {
      std::ofstream(folder) << "x";
    } else if (std::string(c.what) != "missing") {
      fs::create_directory(folder);
    }
    // Mode 0555 lets the folder be read and entered but not written to.
    if (std::string(c.what) == "read-only") ::chmod(folder.c_str(), 0555);
    const std::string rates = data.data_file_bytes("LXSCHED.DAT");
    const std::string message(c.message);
    // The child's status tells the outcomes apart: 0 for the expected message, 2 for another
    // error, 1 for a backup that succeeded.
    const int status = lx::testing::run_in_child(c.limits, [&] {
      try {
        make_backup(data.program_directory(), data.data_directory(), folder, kNow);
      } catch (const std::exception& error) {
        return std::string(error.what()).find(message) != std::string::npos ? 0 : 2;
      }
      return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(data.data_file_bytes("LXSCHED.DAT"), rates);
    EXPECT_FALSE(fs::exists(folder / "LXBACKUP-20261222-081530")) << "no half-made backup left";
    if (std::string(c.what) == "missing") {
      EXPECT_FALSE(fs::exists(folder)) << "never made in its place";
    }
    ::chmod(folder.c_str(), 0755);
  }
}

}  // namespace
}  // namespace lx::data
