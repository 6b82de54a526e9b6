// The one list of the suite's programs: every program it builds is one the
// launcher knows, the key storm runs and the start-up fuzzer draws from, and
// every program the main menu starts is one it builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/suite_programs.h"
#include "tests/storm/program_table.h"

namespace lx::testing {
namespace {

bool in_suite(std::string_view name) {
  return std::find(programs::kSuite.begin(), programs::kSuite.end(), name) != programs::kSuite.end();
}

TEST(ProgramList, EveryBuiltProgramIsStartedStormedAndFuzzed) {
  // kSuitePrograms is what the storm is instantiated over and what
  // fuzz_startup picks from.
  ASSERT_EQ(kSuitePrograms.size(), programs::kBuiltPrograms.size());
  for (std::size_t i = 0; i < kSuitePrograms.size(); ++i) {
    EXPECT_EQ(std::string(kSuitePrograms[i].name) + ".EXE", programs::kBuiltPrograms[i]);
    EXPECT_NE(kSuitePrograms[i].run, nullptr) << kSuitePrograms[i].name;
    EXPECT_TRUE(in_suite(programs::kBuiltPrograms[i])) << programs::kBuiltPrograms[i];
  }
  // The launcher's table is the list and the demonstration, nothing else.
  EXPECT_EQ(programs::kSuite.size(), programs::kBuiltPrograms.size() + 1);
  EXPECT_TRUE(in_suite(programs::kDemo));
}

TEST(ProgramList, MenuSectionsAreBuiltProgramsInItemOrder) {
  const std::array<std::string_view, 5> items = {programs::kClientMaster, programs::kRates, programs::kPosting,
                                                  programs::kSummaries, programs::kListings};
  ASSERT_EQ(programs::kMenuSections.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(programs::kMenuSections[i], items[i]) << "item " << i + 1;
    EXPECT_TRUE(programs::is_built(programs::kMenuSections[i]));
  }
}

}  // namespace
}  // namespace lx::testing
