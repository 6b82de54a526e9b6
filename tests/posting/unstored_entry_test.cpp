// A batch the audit trail shows larger than it is (an entry printed by a run
// that stopped before storing it) is not posted until the daily input has
// settled that entry.

#include <filesystem>
#include <string>

#include "safekeeping/office_lock.h"
#include "safekeeping/pending_entry.h"
#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

// Leaves a pending entry file beside a stored batch of one entry and checks that the posting stops
// at a notice naming that file. A first run supplies the notice to read, and the bytes taken
// before it are then handed to the helper that checks the run is turned away. The pending file
// must still exist at the end, since the daily input needs it to store or drop the entry.
TEST(UnstoredEntry, ThePostingRefusesNamingThePendingFileAndWritesNothing) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}});
  flow.store_batch({entry("0012", "1", "M", 0, 0, 5)});
  const std::filesystem::path directory = flow.data().data_directory();
  std::string name;
  {
    // Writing a pending entry takes a held office lock, so the grant is asserted before the lock
    // is dereferenced. The inner block ends the attempt's life before the posting starts; only the
    // file's name is carried out.
    data::OfficeLockAttempt attempt =
        data::OfficeLock::take(directory, {"LXENTRY", "other", "desk 2", "", data::OfficeUse::TypesEntries});
    ASSERT_TRUE(attempt.granted());
    name = data::PendingEntryFile::write(*attempt.lock, directory, {1, entry("0012", "2", "M", 0, 0, 7).encode()})
               .path()
               .filename()
               .string();
  }
  const std::string ledgers = flow.ledger_bytes();
  const std::string rates = flow.rates_bytes();
  const std::string page = flow.run_until_waiting();
  const std::string joined = flow.notice_text();
  for (const std::string& words :
       {"The audit trail shows an entry that is not in the batch: the daily input or an import stopped after "
        "printing its line, before storing it (" + name + ").",
        std::string("Start the daily input (item 2 of the main menu) to store or drop it, then post. Nothing has been "
                    "posted or printed.")}) {
    EXPECT_NE(joined.find(words), std::string::npos) << words << "\n" << page;
  }
  EXPECT_NE(page.find("An Entry Was Printed But Not Stored"), std::string::npos) << page;

  flow.expect_turned_away_at_notice(ledgers, rates);
  EXPECT_FALSE(flow.journal_present());
  EXPECT_TRUE(std::filesystem::exists(directory / name));
}

}  // namespace
}  // namespace lx::posting::testing
