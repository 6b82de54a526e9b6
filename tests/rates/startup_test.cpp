// Start-up: a data location that is not set up, or a damaged counter, sends
// the operator back to the main menu with nothing written.

#include <fstream>
#include <limits>

#include "datafiles/posting_journal.h"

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

TEST(StartUp, APostingStoppedPartWayMustBeFinishedFirst) {
  // Its rerun posts the rest of the batch at the rates it started with.
  RatesFlow flow;
  std::ofstream(data::posting_journal_path(flow.files.data_directory())) << "journal";
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("Posting Not Finished"), std::string::npos) << page;
  EXPECT_NE(page.find("Nothing has been changed in the rates file."), std::string::npos) << page;

  PauseWatchingHost again(flow.files.program_directory());
  flow.files.attach(again);
  again.key(keys::kEnter);
  EXPECT_EQ(run_scripted(lx::rates::run, again).started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
}

struct DamageCase {
  const char* name;
  int record;
  float stored;
};

class DamagedCounter : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCounter, IsReportedAndNothingIsWritten) {
  RatesFlow flow;  // the flag amount is 0: an erase would run if the start went on
  flow.files.write_counter(GetParam().record, GetParam().stored);
  const std::string before = flow.files.data_file_bytes("LXSCHED.DAT");
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("damaged"), std::string::npos) << page;
  EXPECT_NE(page.find("Nothing has been changed in the rates file."), std::string::npos) << page;

  PauseWatchingHost again(flow.files.program_directory());
  flow.files.attach(again);
  again.key(keys::kEnter);
  EXPECT_EQ(run_scripted(lx::rates::run, again).started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.files.data_file_bytes("LXSCHED.DAT"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, DamagedCounter,
    ::testing::Values(DamageCase{"LedgerCountNotANumber", 22, std::numeric_limits<float>::quiet_NaN()},
                      DamageCase{"LedgerCountHuge", 22, 1e9F},
                      DamageCase{"EntryCountBelowMinusOne", 23, -5.0F}),
    CaseName());

}  // namespace
}  // namespace lx::rates::testing
