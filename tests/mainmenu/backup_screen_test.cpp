// The backup screen's F2 (the backup folder typed and kept) and F1 (the
// backup, and what it did or why it failed, on the screen), with the texts
// of a suite that has no folder yet left as they were.

#include "mainmenu/backup_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "safekeeping/backup_copy.h"
#include "safekeeping/office_lock.h"
#include "platform/scripted_host.h"
#include "tests/support/child_process.h"
#include "tests/support/data_fixture.h"
#include "tests/support/script_runs.h"

namespace lx::mainmenu::testing {
namespace {

namespace fs = std::filesystem;

// Drives the backup screen on a scripted host against a small office on disk, then checks both
// what the screen shows and which files exist afterwards. Each test prepares the office and queues
// its keys and answers first, because run() plays the script until the screen waits for a key it
// does not hold. The rows are then read from the page left at that point, while lines that flash
// are looked up in the pages kept at each pause.
void backup_screen(Host& host) { run_backup_screen(host); }

// Keeps the page at every pause: the flashing line shows only then.
class PauseRecordingHost : public ScriptedHost {
 public:
  using ScriptedHost::ScriptedHost;
  // The page is copied before the base class handles the pause, so the copy holds what was on show
  // when the pause began.
  void pause(double seconds) override {
    pages_at_pauses.push_back(page());
    ScriptedHost::pause(seconds);
  }
  bool pause_until_key(double seconds) override {
    pages_at_pauses.push_back(page());
    return ScriptedHost::pause_until_key(seconds);
  }
  std::vector<ScreenPage> pages_at_pauses;
};

// An office of one client, the screen run on it until the script runs out.
struct BackupScreenRun {
  BackupScreenRun() : host(data.program_directory()) {
    data.attach(host);
    data.write_location();
    data.write_rates("DEC", "2026", 0.5F, 15, 500, "101");
    data.write_ledger(1, lx::testing::ledger_record("SMITH AND CO", "0012"));
    data.set_ledger_count(1);
    // The fixed clock decides the backup folder's name: 2026-12-22 at 08:15:30 gives
    // LXBACKUP-20261222-081530, which the tests look for.
    host.set_clock({2026, 12, 22, 8, 15, 30});
  }
  void run() { lx::testing::run_until_waiting(backup_screen, host); }
  bool row_shows(int row, std::string_view text) {
    return host.page().row_text(row).find(text) != std::string::npos;
  }
  // A sibling of the program directory. This only builds the path, so a test that wants the folder
  // to exist must create it.
  fs::path usb() const { return data.program_directory().parent_path() / "usb"; }

  // Must stay declared before host: members are built in this order, and host's constructor takes
  // the program directory from data.
  lx::testing::DataFixture data;
  PauseRecordingHost host;
};

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BackupScreen, F2KeepsTheTypedFolderAndF1BacksUpIntoIt) {
  BackupScreenRun screen;
  fs::create_directory(screen.usb());
  // The answer belongs to F2's question; the F1 after it must then use the folder just kept
  // without asking again.
  screen.host.key(keys::kF2).answer(screen.usb().string()).key(keys::kF1);
  screen.run();
  EXPECT_EQ(data::stored_backup_folder(screen.data.program_directory()), screen.usb());
  EXPECT_TRUE(screen.row_shows(18, "Backup path: " + screen.usb().string())) << screen.host.page().dump();
  EXPECT_TRUE(screen.row_shows(20, "Copied and compared byte for byte into the folder:"));
  const fs::path made = screen.usb() / "LXBACKUP-20261222-081530";
  EXPECT_TRUE(screen.row_shows(21, made.string())) << screen.host.page().dump();
  EXPECT_TRUE(screen.row_shows(22, "LXDRIVE.DAT LXSCHED.DAT LXACCTS.DAT"));
  // Row 22 now carries the names of the copied files, so the F2 hint must be gone from it.
  EXPECT_FALSE(screen.row_shows(22, "F2 chooses the backup folder"));
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT"}) {
    EXPECT_EQ(file_bytes(made / name), screen.data.data_file_bytes(name)) << name;
  }
  // LXDRIVE.DAT lives in the program directory, not with the data files, so it is compared apart
  // from the loop.
  EXPECT_EQ(file_bytes(made / "LXDRIVE.DAT"), screen.data.program_file_bytes("LXDRIVE.DAT"));
}

TEST(BackupScreen, AStoredFolderIsShownWithItsStateAndF1WithoutOneAsksFirst) {
  BackupScreenRun screen;
  // The folder is stored but never created, which is what brings up the "not there" notice.
  data::store_backup_folder(screen.data.program_directory(), screen.usb());
  screen.host.idle(1);
  screen.run();
  EXPECT_TRUE(screen.row_shows(18, "Backup path: " + screen.usb().string()));
  const auto& flashed = screen.host.pages_at_pauses;
  ASSERT_FALSE(flashed.empty());
  EXPECT_NE(flashed.front().row_text(16).find("The backup path is not there: connect the disk, then tap F1."),
            std::string::npos)
      << flashed.front().dump();

  BackupScreenRun fresh;
  fs::create_directory(fresh.usb());
  // Nothing is stored here, so F1 asks for the folder; one F1 and the answer must be enough to
  // make the backup.
  fresh.host.key(keys::kF1).answer(fresh.usb().string());
  fresh.run();
  EXPECT_TRUE(fs::exists(fresh.usb() / "LXBACKUP-20261222-081530" / "LXCOPY.TXT"));
}

TEST(BackupScreen, AFolderThatCannotTakeTheBackupIsReportedAndTheFilesStayAsTheyWere) {
  struct Case {
    const char* what;
    bool read_only;
    const char* reason;  // on rows 21 and 22
  };
  const Case cases[] = {
      {"missing", false, "is not there. Is the disk in its"},
      {"read-only", true, "Put it right with: chmod u+w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The skip leaves the whole test, so the missing-folder case stands first in the table and has
    // already run by then.
    if (c.read_only && !lx::testing::permissions_can_be_enforced()) {
      GTEST_SKIP() << "this system lets root write into a folder without write permission";
    }
    BackupScreenRun screen;
    if (c.read_only) {
      fs::create_directory(screen.usb());
      ::chmod(screen.usb().c_str(), 0555);
    }
    data::store_backup_folder(screen.data.program_directory(), screen.usb());
    const std::string ledgers = screen.data.data_file_bytes("LXACCTS.DAT");
    const std::string reason(c.reason);
    // The outcome comes back as a number, 0 when both the failure line and the reason were shown
    // and 1 otherwise, and the expectation is made on that number outside the child.
    const int shown = lx::testing::run_in_child({std::nullopt, c.read_only}, [&] {
      screen.host.key(keys::kF1);
      screen.run();
      const bool failed = screen.row_shows(20, "BACKUP FAILED - nothing was changed in the data files:");
      // The message may put the reason on either row, but the text searched for has to fit within
      // one of them.
      const bool why = screen.host.page().row_text(21).find(reason) != std::string::npos ||
                       screen.host.page().row_text(22).find(reason) != std::string::npos;
      if (!failed || !why) std::fprintf(stderr, "%s\n", screen.host.page().dump().c_str());
      return failed && why ? 0 : 1;
    });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(screen.data.data_file_bytes("LXACCTS.DAT"), ledgers);
    ::chmod(screen.usb().c_str(), 0755);
  }
}

TEST(BackupScreen, F1WhileAProgramChangesTheBooksNamesItAndCopiesNothing) {
  BackupScreenRun screen;
  fs::create_directory(screen.usb());
  data::store_backup_folder(screen.data.program_directory(), screen.usb());
  // Held in a named variable until the test ends, so the attempt is still alive while the screen
  // runs.
  const data::OfficeLockAttempt posting = data::OfficeLock::take(
      screen.data.data_directory(), {"LXPOST", "ann", "front-desk", "12-22-2026 08:10:00", data::OfficeUse::ChangesBooks});
  ASSERT_TRUE(posting.granted());
  screen.host.key(keys::kF1);
  screen.run();
  EXPECT_TRUE(screen.row_shows(21, "LXPOST is changing the office's files for ann")) << screen.host.page().dump();
  // Not even an empty dated backup folder may be left behind by the refusal.
  EXPECT_TRUE(fs::is_empty(screen.usb()));
}

}  // namespace
}  // namespace lx::mainmenu::testing
