// The reports refuse an office whose counts no longer match its files, as
// the programs that write refuse it, with the same words: a report made from
// it would leave clients out or call the office empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

struct Damage {
  std::string name;
  std::function<void(lx::testing::DataFixture&)> make;
  std::string words;
};

TEST(DamagedOffice, EveryReportRefusesItWithTheProgramsWords) {
  const std::vector<Damage> damages = {
      {"counts file removed", [](lx::testing::DataFixture& d) { fs::remove(d.data_directory() / "LXSCHED.DAT"); },
       "Client Count Damaged: LXSCHED.DAT, which counts the client records, is missing, but LXACCTS.DAT holds 3 "
       "client records. Nothing has been written."},
      {"count set to 0", [](lx::testing::DataFixture& d) { d.set_ledger_count(0); },
       "Client Count Damaged: LXSCHED.DAT counts 0 client records, but LXACCTS.DAT holds 3 client records."},
      {"count lowered", [](lx::testing::DataFixture& d) { d.set_ledger_count(2); },
       "Client Count Damaged: LXSCHED.DAT counts 2 client records, but LXACCTS.DAT holds 3 client records."},
      {"count past the file", [](lx::testing::DataFixture& d) { d.set_ledger_count(5); },
       "Data File Problem: LXACCTS.DAT holds 3 client records, but 5 are counted."},
      {"count below zero", [](lx::testing::DataFixture& d) { d.set_ledger_count(-1); },
       "Client Count Damaged: LXSCHED.DAT counts 0 client records, but LXACCTS.DAT holds 3 client records."},
      {"count not a number", [](lx::testing::DataFixture& d) { d.set_ledger_count(1e9F); },
       "Data File Problem: The counter in record 22 of "},
  };
  const std::vector<std::vector<std::string>> reports = {
      {"statements"}, {"aging"}, {"export", "csv", "OUT"}, {"export", "journal", "OUT/books.journal"}, {"reprint", "audit"}};
  for (const Damage& damage : damages) {
    for (std::vector<std::string> report : reports) {
      SCOPED_TRACE(damage.name + ": " + report[0] + (report.size() > 1 ? " " + report[1] : ""));
      ToolsFlow session;
      session.store_office();
      damage.make(session.data());
      const fs::path out = session.data().program_directory() / "out";
      for (std::string& word : report) {
        if (word.starts_with("OUT")) word = out.string() + word.substr(3);
      }
      const auto result =
          session.command(report, {{"LX_PRINTER", (session.data().program_directory() / "printed.txt").string()}});
      EXPECT_EQ(result.status, 1) << result.out << result.err;
      EXPECT_NE(result.err.find(damage.words), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_FALSE(fs::exists(out));
      EXPECT_FALSE(fs::exists(session.data().program_directory() / "printed.txt"));
    }
  }
}

}  // namespace
}  // namespace lx::tools::testing
