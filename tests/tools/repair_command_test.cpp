// lxtools repair counts: the dry run shows the counts the files call for and
// writes nothing; --write sets them after a snapshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "books/posting_history.h"
#include "records/batch_identity.h"
#include "tests/support/case_name.h"
#include "tests/tools/tools_flow.h"

namespace lx::tools::testing {
namespace {

namespace fs = std::filesystem;

// The office of store_office() holds 3 clients and a batch of 2 entries.
struct RepairCase {
  const char* name;
  // A plain function pointer, so the lambdas in kCases must capture nothing. It runs after
  // store_office() and before the first command.
  void (*damage)(lx::testing::DataFixture&);
  // Looked for as a part of the output, so the text may stop in mid-line, as "entry_count
  // missing -> 2" does in RatesCutBeforeTheEntryCount.
  std::string shown;  // the counts' lines of the dry run
  int ledger_count;   // after --write
  // -1 stands for a batch already posted, 2 for the two entries still waiting.
  int entry_count;
};

void remove_rates(lx::testing::DataFixture& data) { fs::remove(data.data_file("LXSCHED.DAT")); }

// Leaves a journal that holds nothing but the end block of the batch in LXENTRY.DAT. The block is
// built from the identity of those 2 entries, which is how the tool can match it to the batch and
// call it posted.
void history_closes_the_batch(lx::testing::DataFixture& data) {
  const data::EntryFile entries(data.data_file("LXENTRY.DAT"));
  // The temporary stream is closed at the end of this statement, so the block is in the file
  // before the tool runs.
  std::ofstream(data.data_file("LXHIST.journal")) << data::batch_end_block(data::identify_batch(entries, 2));
}

const RepairCase kCases[] = {
    {"RatesRemoved", remove_rates,
     "  ledger_count  missing -> 3  (LXACCTS.DAT holds 3 client records)\n"
     "  entry_count   missing -> 2  (LXENTRY.DAT holds 2 entries that LXHIST.journal shows no posting of: a batch "
     "waiting)\n",
     3, 2},
    {"RatesRemovedAfterThePosting",
     [](lx::testing::DataFixture& data) {
       history_closes_the_batch(data);
       remove_rates(data);
     },
     "  entry_count   missing -> -1  (LXHIST.journal shows the batch in LXENTRY.DAT posted)\n", 3, -1},
    {"RatesCutBeforeTheEntryCount",
     [](lx::testing::DataFixture& data) { fs::resize_file(data.data_file("LXSCHED.DAT"), 22 * 86); },
     "  ledger_count  3  kept  (LXACCTS.DAT holds 3 client records)\n"
     "  entry_count   missing -> 2",
     3, 2},
    {"CountLowered", [](lx::testing::DataFixture& data) { data.set_ledger_count(1); },
     "  ledger_count  1 -> 3  (LXACCTS.DAT holds 3 client records)\n"
     "  entry_count   2  kept  (as LXSCHED.DAT holds it)\n",
     3, 2},
};

class RepairCounts : public ::testing::TestWithParam<RepairCase> {};

// Three runs on one damaged office: the dry run finds differences and exits with 1, --write exits
// with 0, and a last dry run exits with 0 because the counts now agree.
TEST_P(RepairCounts, DryRunShowsAndWritesNothingThenWriteSetsTheCounts) {
  const RepairCase& c = GetParam();
  ToolsFlow session;
  session.store_office();
  c.damage(session.data());
  const std::string rates = session.data().data_file_bytes("LXSCHED.DAT");
  // Kept apart from the bytes, so that a dry run which creates an empty LXSCHED.DAT is caught
  // where the file had been removed.
  const bool rates_there = fs::exists(session.data().data_file("LXSCHED.DAT"));

  auto result = session.command({"repair", "counts"});
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_NE(result.out.find(c.shown), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("This was a dry run: nothing was written. Write them with: lxtools repair counts --write"),
            std::string::npos);
  EXPECT_EQ(fs::exists(session.data().data_file("LXSCHED.DAT")), rates_there);
  EXPECT_EQ(session.data().data_file_bytes("LXSCHED.DAT"), rates);

  result = session.command({"repair", "counts", "--write"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("; undo with: lxtools restore "), std::string::npos) << result.out;
  data::RatesFile repaired(session.data().data_file("LXSCHED.DAT"));
  EXPECT_EQ(repaired.ledger_count(), c.ledger_count);
  EXPECT_EQ(repaired.entry_count(), c.entry_count);
  // Other bytes of the counters' records are kept.
  if (rates.size() >= 21 * 86) {
    // RatesCutBeforeTheEntryCount leaves 22 * 86 = 1892 bytes, enough for the 1806 compared here.
    // Where the file was removed there are no old bytes to keep.
    EXPECT_EQ(session.data().data_file_bytes("LXSCHED.DAT").substr(0, 21 * 86), rates.substr(0, 21 * 86));
  }

  result = session.command({"repair", "counts"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("agree with the files"), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairCounts, ::testing::ValuesIn(kCases), lx::testing::CaseName());

TEST(RepairCountsCommand, ASoundOfficeNeedsNothingAndOnlyCountsIsKnown) {
  ToolsFlow session;
  session.store_office();
  const std::string rates = session.data().data_file_bytes("LXSCHED.DAT");
  auto result = session.command({"repair", "counts", "--write"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("agree with the files: 3 client records, entry_count 2. Nothing to repair."),
            std::string::npos)
      << result.out;
  EXPECT_EQ(session.data().data_file_bytes("LXSCHED.DAT"), rates);
  // With nothing to repair, --write must not take a snapshot either, so the folder for them is not
  // made.
  EXPECT_FALSE(fs::exists(session.data().data_directory() / "LXSNAPS"));
  // The first element spells out its type because the loop's list takes its element type from it;
  // the bare braces after it could not supply one.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"repair", "count"}, {"repair", "counts", "--now"}, {"repair"}}) {
    // Status 2 marks a wrong command line, as against the 1 of a dry run that finds differences.
    // The sizes 2, 3 and 1 tell which case failed.
    EXPECT_EQ(session.command(wrong).status, 2) << wrong.size();
  }
}

}  // namespace
}  // namespace lx::tools::testing
