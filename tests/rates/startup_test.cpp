// Start-up: a data location that is not set up, a damaged counter, or a
// posting or restore stopped part-way sends the operator back to the main menu with
// nothing written.

#include <filesystem>
#include <fstream>
#include <limits>

#include "safekeeping/posting_journal.h"
#include "safekeeping/snapshots.h"
#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

TEST(StartUp, DataLocationNeverSetUpSendsTheOperatorToTheSetup) {
  lx::testing::DataFixture files;
  ScriptedHost host(files.program_directory());
  files.attach(host);
  const std::string waiting = lx::testing::run_until_waiting(lx::rates::run, host);
  EXPECT_NE(waiting.find("SETUP"), std::string::npos) << waiting;

  ScriptedHost again(files.program_directory());
  files.attach(again);
  again.type("x");
  EXPECT_EQ(run_scripted(lx::rates::run, again).started_program, "LXMAIN.EXE");
  EXPECT_TRUE(files.data_file_bytes("LXSCHED.DAT").empty());
}

// What the start-up refuses, each with the line that says so; the flag
// amount is 0, so an erase would run if the start went on.
struct RefusalCase {
  const char* name;
  void (*damage)(lx::testing::DataFixture&);
  const char* shown;
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, IsReportedAndNothingIsWritten) {
  RatesFlow flow;
  GetParam().damage(flow.files);
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find(GetParam().shown), std::string::npos) << page;
  EXPECT_NE(page.find("Nothing has been changed in the rates file."), std::string::npos) << page;

  PauseWatchingHost again(flow.files.program_directory());
  flow.files.attach(again);
  again.key(keys::kEnter);
  EXPECT_EQ(run_scripted(lx::rates::run, again).started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, Refused,
    ::testing::Values(
        RefusalCase{"LedgerCountNotANumber",
                    [](lx::testing::DataFixture& files) {
                      files.write_counter(22, std::numeric_limits<float>::quiet_NaN());
                    },
                    "damaged"},
        RefusalCase{"LedgerCountHuge", [](lx::testing::DataFixture& files) { files.write_counter(22, 1e9F); },
                    "damaged"},
        RefusalCase{"EntryCountBelowMinusOne", [](lx::testing::DataFixture& files) { files.write_counter(23, -5.0F); },
                    "damaged"},
        // The rerun of a stopped posting posts the rest of the batch at the rates it started with.
        RefusalCase{"PostingStoppedPartWay",
                    [](lx::testing::DataFixture& files) {
                      std::ofstream(data::posting_journal_path(files.data_directory())) << "journal";
                    },
                    "Posting Not Finished"},
        // Part restored files are no office's books.
        RefusalCase{"RestoreStoppedPartWay",
                    [](lx::testing::DataFixture& files) {
                      const auto work = files.data_directory() / data::kRestoreWorkFolder;
                      std::filesystem::create_directory(work);
                      std::ofstream(work / data::kRestoreReplacingName) << "source /backup\nundo 20261222-070900-restore\n";
                    },
                    "Restore Not Finished"}),
    CaseName());

}  // namespace
}  // namespace lx::rates::testing
