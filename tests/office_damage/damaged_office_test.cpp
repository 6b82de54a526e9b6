// Offices whose files were damaged outside the suite (a file removed or cut
// short, a count lowered), run through every program that could write: each
// must name the damage and go back to the main menu with every file as it
// was, byte for byte, and no file made.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scripted_host.h"
#include "records/data_location.h"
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

// The section programs, by name.
std::vector<SuiteProgram> programs_named(std::initializer_list<std::string_view> names) {
  std::vector<SuiteProgram> found;
  for (const SuiteProgram& program : kSuitePrograms) {
    for (const std::string_view name : names) {
      if (program.name == name) found.push_back(program);
    }
  }
  EXPECT_EQ(found.size(), names.size());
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

INSTANTIATE_TEST_SUITE_P(Writers, DamagedOffice, ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::ValuesIn(programs_named({"LXCLIENT", "LXFEES", "LXENTRY", "LXPOST"}))),
                         [](const ::testing::TestParamInfo<std::tuple<Damage, SuiteProgram>>& param_info) {
                           return std::string(std::get<0>(param_info.param).name) + "_" +
                                  std::string(std::get<1>(param_info.param).name);
                         });

// Everything under the drive's folder, so that a folder or file made
// anywhere in it shows.
std::map<std::string, std::string> drive_contents(const DataFixture& data) {
  std::map<std::string, std::string> contents;
  for (const auto& item : std::filesystem::recursive_directory_iterator(data.drive_c_folder())) {
    contents[std::filesystem::relative(item.path(), data.drive_c_folder()).string()] =
        item.is_regular_file() ? whole_file(item.path()) : "(folder)";
  }
  return contents;
}

// Writes LXDRIVE.DAT as drive C and `path`, byte for byte.
void write_location_bytes(const DataFixture& data, const std::string& path) {
  data::DataLocation location;
  location.data_drive = "C";
  location.data_path = path;
  data::LocationFile(data.program_directory(), data::DataLocation::kSetupRecordLength).write(location);
}

// The program shows a notice holding `named` and `title`, and after a key goes
// back to the main menu with nothing under the drive made or changed.
void expect_notice_and_nothing_made(const SuiteProgram& program, const DataFixture& data, const std::string& named,
                                    const std::string& title) {
  const std::map<std::string, std::string> before = drive_contents(data);
  ScriptedHost host(data.program_directory());
  data.attach(host);
  run_until_waiting(program.run, host);
  EXPECT_NE(notice_text(host.page()).find(named), std::string::npos) << host.page().dump();
  EXPECT_NE(host.page().dump().find(title), std::string::npos);
  ScriptedHost again(data.program_directory());
  data.attach(again);
  again.key(keys::kEnter);
  EXPECT_EQ(run_scripted(program.run, again).started_program, "LXMAIN.EXE");
  EXPECT_EQ(drive_contents(data), before);
}

class FlippedLocation : public ::testing::TestWithParam<SuiteProgram> {};

// Bytes of LXDRIVE.DAT flipped: a path the setup could never have typed gets
// the data-location notice, and no folder or file is made for it.
TEST_P(FlippedLocation, GetsTheLocationNoticeAndMakesNothing) {
  const SuiteProgram& program = GetParam();
  struct Flip {
    std::string path;
    std::string named;
  };
  const Flip flips[] = {
      {"DEM\x0FO", "LXDRIVE.DAT is damaged (a byte of code 15 in its texts)"},
      {std::string("DEMO\x7F", 5), "LXDRIVE.DAT is damaged (a byte of code 127 in its texts)"},
      {"LEDGERS  \x01", "LXDRIVE.DAT is damaged (a byte of code 1 in its texts)"},
  };
  for (const Flip& flip : flips) {
    SCOPED_TRACE(flip.named);
    DataFixture data;
    write_small_office(data);
    write_location_bytes(data, flip.path);
    expect_notice_and_nothing_made(program, data, flip.named, "Please run item 7 of the main menu (SETUP) first.");
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, FlippedLocation,
                         ::testing::ValuesIn(programs_named({"LXCLIENT", "LXFEES", "LXENTRY", "LXPOST", "LXSUMM",
                                                             "LXLISTS"})),
                         [](const ::testing::TestParamInfo<SuiteProgram>& param_info) {
                           return std::string(param_info.param.name);
                         });

class ReaderWithoutFiles : public ::testing::TestWithParam<SuiteProgram> {};

// A program that only reads, led to a folder without an office, says so and
// leaves no file (not even its lock) and no folder behind.
TEST_P(ReaderWithoutFiles, SaysSoAndLeavesNothingBehind) {
  const SuiteProgram& program = GetParam();
  struct Case {
    const char* name;
    const char* path;
    std::string named;
  };
  const Case cases[] = {
      {"empty folder", "LEDGERS", "There are no data files in "},
      {"no folder", "ELSEWHERE", "/ELSEWHERE: the folder is not there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFixture data;
    data.write_location("LEDGERS");
    write_location_bytes(data, c.path);
    expect_notice_and_nothing_made(program, data, c.named, "No Data Files");
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderWithoutFiles, ::testing::ValuesIn(programs_named({"LXSUMM", "LXLISTS"})),
                         [](const ::testing::TestParamInfo<SuiteProgram>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace lx::testing
