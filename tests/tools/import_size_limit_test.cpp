// lxtools import entries under a file-size limit at every size from below
// its first file to above its last: the run says the file is too large and
// what was stored (all or nothing), exits 1, leaves every data file whole,
// and the same import run again without the limit stores each entry once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

std::string ten_entries() {
  std::string csv = "date,file_number,professional,type,hours,amount,source,subject\r\n";
  for (int day = 1; day <= 10; ++day) {
    csv += "1990-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ",12,,T,1.5,,,Meeting " +
           std::to_string(day) + "\r\n";
  }
  return csv;
}

struct Office {
  ToolsFlow session;
  fs::path csv;
  std::map<std::string, std::string> printer;
  Office() {
    session.store_office();
    csv = session.data().program_directory() / "hours.csv";
    std::ofstream(csv, std::ios::binary) << ten_entries();
    printer = {{"LX_PRINTER", (session.data().program_directory() / "audit.txt").string()}};
  }
  ToolsFlow::CommandResult apply() { return session.command({"import", "entries", csv.string(), "--apply"}, printer); }
  std::string batch() { return session.data().data_file_bytes("LXENTRY.DAT") + session.data().data_file_bytes("LXSCHED.DAT"); }
};

TEST(ImportEntriesUnderASizeLimit, SaysSoLeavesTheFilesWholeAndARerunStoresEachOnce) {
  Office reference;
  ASSERT_EQ(reference.apply().status, 0);
  const std::string imported = reference.batch();
  int stopped = 0;
  std::set<std::string> stages;  // where the limit stopped it
  for (rlim_t limit = 256; limit <= 4096; limit += 64) {
    SCOPED_TRACE("a limit of " + std::to_string(limit) + " bytes");
    Office office;
    const std::string before = office.batch();
    ToolsFlow::CommandResult limited;
    {
      const lx::testing::FileSizeLimit size_limit(limit);
      limited = office.apply();
    }
    if (limited.status == 0) {
      EXPECT_EQ(office.batch(), imported);
      continue;
    }
    ++stopped;
    for (const char* stage : {"Stopped before any entry's line was printed", "Stopped while printing the lines",
                              "Stopped before storing", "the run's closing line could not be printed"}) {
      if (limited.out.find(stage) != std::string::npos) stages.insert(stage);
    }
    EXPECT_EQ(limited.status, 1);
    EXPECT_NE(limited.err.find("too large"), std::string::npos) << limited.err;
    if (limited.out.find("Added 10 entries to the batch as records 3 to 12") != std::string::npos) {
      EXPECT_EQ(office.batch(), imported) << limited.out;  // stopped at the closing line, after the store
    } else {
      EXPECT_NE(limited.out.find("none of the 10 entries"), std::string::npos) << limited.out;
      EXPECT_EQ(office.batch(), before) << limited.out;
    }
    // The dry run tells what the rerun will do with the run that stopped.
    const auto dry = office.session.command({"import", "entries", office.csv.string()});
    if (limited.out.find("Stopped before storing") != std::string::npos) {
      EXPECT_NE(dry.out.find("printed their lines but did not store them: they are stored without printing them again; "
                             "with: lxtools import entries"),
                std::string::npos)
          << dry.out;
    }
    if (limited.out.find("Stopped while printing") != std::string::npos) {
      EXPECT_NE(dry.out.find("stopped while printing stored none of them"), std::string::npos) << dry.out;
    }
    const auto rerun = office.apply();
    EXPECT_EQ(rerun.status, 0) << rerun.out << rerun.err;
    EXPECT_EQ(office.batch(), imported) << limited.out << rerun.out;
    const auto check = office.session.command({"check"});
    EXPECT_EQ(check.status, 0) << check.out;
  }
  EXPECT_GT(stopped, 5);
  // Its pending file, its audit copy and printout, and the entry file each meet the limit first at some size.
  EXPECT_GE(stages.size(), 3U) << ::testing::PrintToString(stages);
}

}  // namespace
}  // namespace lx::tools::testing
