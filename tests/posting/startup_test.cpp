// The ways a run ends before anything is posted, and the count -1 after a
// run that posts nothing.

#include "tests/posting/posting_flow.h"

namespace lx::posting::testing {
namespace {

// Drives the start of the posting with counts and records that disagree, with a batch already
// posted, or with an operator who stops at the warning, and checks which screen ends the run. Each
// table case runs twice on the same files: the first run stops where it waits for a key, so its
// page can be read, and the second repeats the keys on a new host and leaves for the main menu.
// Ledger and rates bytes taken before both runs must be unchanged after them. The separate tests
// cover the wording for missing clients, an empty batch, and a second run after a real posting.
struct TurnedAwayCase {
  const char* name;
  float ledger_count;   // the client records stored are ACME (0012) and BOLT (0005)
  float entry_count;    // the three entries stored are for 0012, 0005 and 0099 when asked
  bool unknown_client;  // entry 2 is for 0099, which has no ledger record
  bool clients_stored;  // false: LXACCTS.DAT is empty
  std::vector<std::string> keys;
  std::string shown;  // on the last screen before the main menu
};

class TurnedAway : public ::testing::TestWithParam<TurnedAwayCase> {};

TEST_P(TurnedAway, NothingIsPrintedOrWritten) {
  const TurnedAwayCase& c = GetParam();
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 100, 10, 5, 400}, {"0005", "BOLT", 0, 3, 1, 0}});
  flow.store_batch({entry("0012", "1", "M", 0, 0, 5), entry(c.unknown_client ? "0099" : "0005", "2", "M", 0, 0, 5),
                    entry("0012", "3", "M", 0, 0, 5)});
  // The counts are set after the records are stored, so they can disagree with them:
  // CountBelowTheClientFile counts 1 client against the two stored.
  flow.data().set_ledger_count(c.ledger_count);
  flow.data().set_entry_count(c.entry_count);
  // The file is cut to zero bytes but still exists. This comes before the bytes are read, so the
  // later comparison expects it to stay empty.
  if (!c.clients_stored) std::filesystem::resize_file(flow.data().data_file("LXACCTS.DAT"), 0);
  const std::string ledgers = flow.ledger_bytes();
  const std::string rates = flow.rates_bytes();
  for (const std::string& key : c.keys) flow.host().key(key);
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find(c.shown), std::string::npos) << page;

  // The first run is still waiting at its last screen, so the same keys are given again from the
  // start, with one more to leave that screen.
  flow.new_host();
  for (const std::string& key : c.keys) flow.host().key(key);
  flow.host().key(keys::kEnter);  // the last screen's key
  EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_TRUE(flow.printed().empty());
  EXPECT_EQ(flow.ledger_bytes(), ledgers);
  EXPECT_EQ(flow.rates_bytes(), rates);
  EXPECT_FALSE(flow.journal_present());
}

// Enter alone cancels at the first warning, as CancelAtTheFirstWarning shows, so Right has to come
// first to go on.
const std::vector<std::string> kContinue{keys::kRight, keys::kEnter};
const std::vector<std::string> kContinueAndPrinterReady{keys::kRight, keys::kEnter, " "};

// An entry count of -1 marks a posted batch and has its own message, while another negative such
// as -7 is reported as damage. The missing ledger record is met only after the printer question,
// so that case needs the longest key list.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedAway,
    ::testing::Values(
        TurnedAwayCase{"NoClientRecords", 0, 3, false, false, {}, "There are no daily records to process"},
        TurnedAwayCase{"CountBelowTheClientFile", 1, 3, false, true, {}, "counts 1 client record, but LXACCTS.DAT holds"},
        TurnedAwayCase{"CancelAtTheFirstWarning", 2, 3, false, true, {}, "NEVER RUN THIS SECTION TWICE ON THE SAME DATA"},
        TurnedAwayCase{"BatchAlreadyPosted", 2, -1, false, true, kContinue, "     This data has already been printed."},
        TurnedAwayCase{"CountPastTheEntryFile", 2, 4, false, true, {}, "LXENTRY.DAT holds 3 daily entries, but 4 are counted."},
        TurnedAwayCase{"DamagedEntryCount", 2, -7, false, true, {}, "damaged"},
        TurnedAwayCase{"EntryWithoutALedgerRecord", 2, 3, true, true, kContinueAndPrinterReady, "\"0099\" (entry 2)"}),
    CaseName());

TEST(StartUp, EntryWithoutALedgerRecordSaysWhatToDo) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
  // Entries 1 and 3 share the missing number and must be gathered into one message; entry 2 has
  // its record and is not named.
  flow.store_batch({entry("0077", "1", "M"), entry("0012", "2", "M"), entry("0077", "3", "M")});
  flow.past_start();
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("\"0077\" (entries 1, 3)"), std::string::npos) << page;
  EXPECT_NE(page.find("add the client in item 1 of the main menu"), std::string::npos) << page;
}

TEST(StartUp, AnEmptyBatchStillEndsPosted) {
  // The count is kept as a float, and 0.4 must be taken as no entries, just as 0 is.
  for (const float count : {0.0F, 0.4F}) {
    PostingFlow flow;
    flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
    flow.data().set_entry_count(count);
    const std::string ledgers = flow.ledger_bytes();
    flow.past_start();
    const std::string page = flow.run_until_waiting();
    EXPECT_NE(page.find("When you tap <RETURN> the old daily data is erased."), std::string::npos) << page;
    // The first run stopped at the erase warning without an answer. The new host goes through the
    // start again and confirms it.
    flow.new_host();
    flow.past_start().final_warning();
    EXPECT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
    // Even with nothing to post, the batch must end marked as posted.
    EXPECT_EQ(flow.entry_count(), -1) << count;
    EXPECT_TRUE(flow.printed().empty());
    EXPECT_EQ(flow.ledger_bytes(), ledgers);
  }
}

TEST(StartUp, ASecondRunOfTheSameBatchIsRefused) {
  PostingFlow flow;
  flow.store_clients({{"0012", "ACME", 0, 10, 5, 0}});
  flow.store_batch({entry("0012", "1", "M", 0, 0, 5)});
  flow.past_start().sheet().final_warning();
  ASSERT_EQ(flow.run_to_end().started_program, "LXMAIN.EXE");
  EXPECT_EQ(flow.entry_count(), -1);

  flow.new_host();
  // The count of -1 left by the first run is what turns this one away, right after the opening
  // warning is accepted.
  flow.host().key(keys::kRight).key(keys::kEnter);
  const std::string page = flow.run_until_waiting();
  EXPECT_NE(page.find("     This data has already been printed."), std::string::npos) << page;
}

}  // namespace
}  // namespace lx::posting::testing
