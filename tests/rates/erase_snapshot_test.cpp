// The erase of the rates leaves a snapshot of the rates as they were; a run
// that erases nothing leaves none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "safekeeping/snapshots.h"
#include "tests/rates/rates_flow.h"

namespace lx::rates::testing {
namespace {

// Runs the rates section on two separate sets of files: an empty answer at the code prompt must
// leave no snapshot, while the erase code and YES must leave one holding the rates file as it was.
TEST(EraseSnapshot, TheRatesAsTheyWereAreKeptBeforeTheErase) {
  RatesFlow kept;
  kept.keep_rates();
  kept.host.answer("");
  kept.run_until_waiting();
  EXPECT_TRUE(data::list_snapshots(kept.files.data_directory()).empty()) << "nothing was erased";

  RatesFlow erased;
  erased.keep_rates();
  erased.files.set_ledger_count(37);
  // Read after the count is set, because the ledger count is stored in this same file.
  const std::string before = erased.files.data_file_bytes("LXSCHED.DAT");
  erased.host.answer("WIPEEVERYFIGUREBEGINFRESHLY").answer("YES").key(keys::kEnter);
  erased.run_until_waiting();
  // Without a real change to the file, a copy equal to the earlier bytes would not show that it
  // was taken before the erase.
  ASSERT_NE(erased.files.data_file_bytes("LXSCHED.DAT"), before);
  const auto snapshots = data::list_snapshots(erased.files.data_directory());
  ASSERT_FALSE(snapshots.empty());
  EXPECT_TRUE(snapshots.front().check.sound());
  std::ifstream copy(snapshots.front().folder / "LXSCHED.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>()), before);
  EXPECT_EQ(data::counts_text(snapshots.front().ledger_count, snapshots.front().entry_count),
            "37 clients, no entries waiting");
}

}  // namespace
}  // namespace lx::rates::testing
