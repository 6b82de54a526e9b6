// Offices whose files were damaged outside the suite (a file removed or cut
// short, a count lowered), run through every program that could write: each
// must name the damage and go back to the main menu with every file as it
// was, byte for byte, and no file made.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scripted_host.h"
#include "tests/storm/program_table.h"
#include "tests/support/data_fixture.h"
#include "tests/support/script_runs.h"
#include "tests/support/small_office.h"

namespace lx::testing {
namespace {

struct Damage {
  const char* name;
  void (*apply)(const DataFixture&);
  const char* named;  // what the notice says of it
};

void cut_rates(const DataFixture& data, std::uintmax_t size) {
  std::filesystem::resize_file(data.data_file("LXSCHED.DAT"), size);
}

const Damage kDamages[] = {
    {"RatesRemoved", [](const DataFixture& data) { std::filesystem::remove(data.data_file("LXSCHED.DAT")); },
     "LXSCHED.DAT, which counts the client records, is missing, but LXACCTS.DAT holds 4 client records."},
    {"RatesCutInRecord22", [](const DataFixture& data) { cut_rates(data, 1806); },
     "LXSCHED.DAT is cut short at 1806 bytes, before its count of client records, but LXACCTS.DAT holds 4 client "
     "records."},
    {"RatesCutBeforeRecord21", [](const DataFixture& data) { cut_rates(data, 1700); },
     "LXSCHED.DAT is cut short at 1700 bytes, before its count of client records, but LXACCTS.DAT holds 4 client "
     "records."},
    {"CountZero", [](const DataFixture& data) { data.set_ledger_count(0); },
     "LXSCHED.DAT counts 0 client records, but LXACCTS.DAT holds 4 client records."},
    {"CountOneShort", [](const DataFixture& data) { data.set_ledger_count(3); },
     "LXSCHED.DAT counts 3 client records, but LXACCTS.DAT holds 4 client records."},
};

// The programs that write the data files.
std::vector<SuiteProgram> writers() {
  std::vector<SuiteProgram> found;
  for (const SuiteProgram& program : kSuitePrograms) {
    for (const std::string_view name : {"LXCLIENT", "LXFEES", "LXENTRY", "LXPOST"}) {
      if (program.name == name) found.push_back(program);
    }
  }
  EXPECT_EQ(found.size(), 4U);
  return found;
}

// Every file of the data directory but the lock, which any start rewrites.
std::map<std::string, std::string> data_files(const DataFixture& data) {
  std::map<std::string, std::string> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(data.data_directory())) {
    const std::string name = std::filesystem::relative(item.path(), data.data_directory()).string();
    if (name != "LXINUSE.LCK") files[name] = item.is_regular_file() ? whole_file(item.path()) : "(folder)";
  }
  return files;
}

// The notice's lines joined by blanks, without the frame.
std::string notice_text(const ScreenPage& page) {
  std::string text;
  for (int row = 9; row <= 23; ++row) {
    std::string line = page.row_text(row).substr(11, 58);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

class DamagedOffice : public ::testing::TestWithParam<std::tuple<Damage, SuiteProgram>> {};

TEST_P(DamagedOffice, IsNamedAndNothingIsWritten) {
  const auto& [damage, program] = GetParam();
  DataFixture data;
  write_small_office(data);
  damage.apply(data);
  const std::map<std::string, std::string> before = data_files(data);

  {
    ScriptedHost host(data.program_directory());
    data.attach(host);
    run_until_waiting(program.run, host);
    const std::string shown = notice_text(host.page());
    EXPECT_NE(shown.find(damage.named), std::string::npos) << host.page().dump();
    EXPECT_NE(shown.find("Nothing has been written. Either put the newest snapshot back (lxtools snapshots lists "
                         "them) or set the counts from the files (lxtools repair counts shows what it would change)."),
              std::string::npos)
        << shown;
  }
  ScriptedHost host(data.program_directory());
  data.attach(host);
  host.key(keys::kEnter);
  EXPECT_EQ(run_scripted(program.run, host).started_program, "LXMAIN.EXE");
  EXPECT_EQ(data_files(data), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, DamagedOffice, ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::ValuesIn(writers())),
                         [](const ::testing::TestParamInfo<std::tuple<Damage, SuiteProgram>>& param_info) {
                           return std::string(std::get<0>(param_info.param).name) + "_" +
                                  std::string(std::get<1>(param_info.param).name);
                         });

}  // namespace
}  // namespace lx::testing
