// The posting's snapshot: on the disk before the posting's first write,
// holding the files as they were, and a stopped posting's journal with them
// when the run finishes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "safekeeping/posting_journal.h"
#include "safekeeping/snapshots.h"
#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

// Runs postings on a scripted PostingFlow and compares the newest snapshot's files, byte for byte,
// with what the data files held beforehand. One test looks from inside the run, at the first write
// point its watcher is told of. The other stops a run by throwing this type from the watcher,
// finishes the posting on a new host and looks at the snapshot afterwards. The bytes to compare
// must be read before the run that changes them.
struct Stopped {};

void store_two_clients(PostingFlow& flow) {
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}, {"0020", "CRANE", 75, 30, 2, 0}});
  flow.store_batch({entry("0012", "3", "T", 2, 50), entry("0020", "5", "R", 0, 0, 75)});
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The newest snapshot's copy of `name`, read whole ("" when it has none).
std::string snapshot_bytes(PostingFlow& flow, const std::string& name) {
  const auto listed = data::list_snapshots(flow.data().data_directory());
  // The marker text keeps a missing or unsound snapshot apart from a file the snapshot lacks, so
  // the journal's "" check cannot pass merely because no snapshot was taken.
  if (listed.empty() || !listed.back().check.sound()) return "<no sound snapshot>";
  const data::CopiedFile* file = listed.back().check.list->find(name);
  if (file == nullptr || !file->present) return "";
  return file_bytes(listed.back().folder / name);
}

TEST(PostingSnapshot, TakenBeforeTheFirstWriteWithTheFilesAsTheyWere) {
  PostingFlow flow;
  store_two_clients(flow);
  const std::string ledgers = flow.ledger_bytes();
  const std::string rates = flow.rates_bytes();
  const std::string entries = flow.data().data_file_bytes("LXENTRY.DAT");
  bool checked = false;
  flow.past_start().sheet().sheet().final_warning();
  flow.run_watched([&](WritePoint) {
    // Later write points see files already changed, so only the first call compares. The flag is
    // tested after the run to show the watcher was called at all.
    if (checked) return;
    checked = true;
    EXPECT_EQ(snapshot_bytes(flow, "LXACCTS.DAT"), ledgers);
    EXPECT_EQ(snapshot_bytes(flow, "LXSCHED.DAT"), rates);
    EXPECT_EQ(snapshot_bytes(flow, "LXENTRY.DAT"), entries);
    EXPECT_EQ(snapshot_bytes(flow, "LXPOST.JNL"), "");
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(flow.entry_count(), -1);
}

TEST(PostingSnapshot, AResumedPostingKeepsTheStoppedRunsJournalInItsSnapshot) {
  PostingFlow flow;
  store_two_clients(flow);
  flow.past_start().sheet().sheet().final_warning();
  EXPECT_THROW(flow.run_watched([](WritePoint point) {
    if (point == WritePoint::LedgerWritten) throw Stopped{};
  }),
               Stopped);
  ASSERT_TRUE(flow.journal_present());
  // Read now, because the resumed run removes the journal once it finishes.
  const std::string journal =
      file_bytes(data::posting_journal_path(flow.data().data_directory()));
  // These are the ledgers after the stopped run wrote them, so the second snapshot must hold the
  // half-posted state and not the original balances.
  const std::string ledgers = flow.ledger_bytes();

  flow.new_host();
  flow.past_start().sheet().final_warning();
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_FALSE(flow.journal_present());
  EXPECT_EQ(snapshot_bytes(flow, "LXPOST.JNL"), journal);
  EXPECT_EQ(snapshot_bytes(flow, "LXACCTS.DAT"), ledgers);
}

}  // namespace
}  // namespace lx::posting::testing
