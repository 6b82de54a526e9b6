// The daily-entry batch: where a run continues it, and storing an entry with
// the count that makes it live.

#include "safekeeping/entry_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// Sets the file number and the type and leaves the other fields at their defaults. The file number
// comes back padded to five characters, so "A" is read as "A    " in the tests below.
DailyEntry entry_for(const char* file_number) {
  DailyEntry entry;
  entry.file_number = file_number;
  entry.entry_type = "T";
  return entry;
}

TEST(EntryBatch, RunStartsFromTheStoredCountRoundedDown) {
  struct Case {
    float stored;
    int start;
  };
  // 3.5 would be 4 if rounded like the other counters: the run continues after 3.
  for (const Case& c : {Case{10, 10}, Case{3.5F, 3}, Case{2.5F, 2}, Case{1, 1}, Case{0.7F, 0}, Case{0, 0},
                        Case{-1, 0}}) {
    testing::DataFixture fixture;
    fixture.set_entry_count(c.stored);
    EXPECT_EQ(entry_number_at_start(RatesFile(fixture.data_file(kRatesFileName))), c.start) << c.stored;
  }
  testing::DataFixture fixture;
  // NaN has no whole number to round down to, so it stays out of the table above: the start must
  // be refused with DamagedCounter, not taken as 0.
  fixture.set_entry_count(std::numeric_limits<float>::quiet_NaN());
  EXPECT_THROW(entry_number_at_start(RatesFile(fixture.data_file(kRatesFileName))), DamagedCounter);
}

TEST(EntryBatch, EntriesContinueAWaitingBatchOrStartANewOne) {
  struct Case {
    float stored;
    int first_record;
  };
  // With 10 stored the batch is still waiting, so A, B and C go to records 11 to 13. With -1 or 0
  // a new batch begins, and they replace the old records 1 to 3.
  for (const Case& c : {Case{10, 11}, Case{-1, 1}, Case{0, 1}}) {
    testing::DataFixture fixture;
    // Ten older records are on disk whatever the count says, so the size check below can tell
    // replacing records from adding them.
    for (int n = 1; n <= 10; ++n) fixture.write_entry(n, entry_for("OLD"));
    fixture.set_entry_count(c.stored);
    RatesFile rates(fixture.data_file(kRatesFileName));
    EntryFile entries(fixture.data_file(kEntryFileName));

    int number = entry_number_at_start(rates);
    // `number` is the last number used, so it is raised before each store: a start of 10 stores A
    // as record 11.
    for (const char* file_number : {"A", "B", "C"}) store_batch_entry(rates, entries, ++number, entry_for(file_number));
    EXPECT_EQ(rates.entry_count(), c.first_record + 2) << c.stored;
    EXPECT_EQ(entries.read(c.first_record).file_number, "A    ") << c.stored;
    EXPECT_EQ(entries.read(c.first_record + 2).file_number, "C    ") << c.stored;
    // Each record takes 136 bytes. Continuing after 10 gives 13 records, 1768 bytes; starting anew
    // writes three records but keeps all ten, 1360 bytes.
    EXPECT_EQ(entries.records().size_in_bytes(), static_cast<std::uint64_t>(std::max(10, c.first_record + 2)) * 136U)
        << "older records past the batch stay in the file";
  }
}

TEST(EntryBatch, UnderTheHoldEachEntryTakesTheNextNumberFromTheStoredCount) {
  // The run's own idea of the next number does not matter: the count read
  // again under the hold decides, a posted batch (-1) starting at record 1.
  for (const float stored : {-1.0F, 0.0F, 7.0F}) {
    testing::DataFixture fixture;
    fixture.set_entry_count(stored);
    // This form of store_batch_entry is given the office lock and no number. It works the number
    // out itself and returns it.
    const auto lock = OfficeLock::take(fixture.data_directory(), OfficeHolder{"LXENTRY", "", "", "", OfficeUse::TypesEntries});
    ASSERT_TRUE(lock.granted());
    RatesFile rates(fixture.data_file(kRatesFileName));
    EntryFile entries(fixture.data_file(kEntryFileName));
    // A count of 7 puts the first entry at record 8; -1 and 0 both put it at record 1.
    const int first = stored >= 1 ? static_cast<int>(stored) + 1 : 1;
    EXPECT_EQ(store_batch_entry(*lock.lock, rates, entries, entry_for("A")), first) << stored;
    EXPECT_EQ(store_batch_entry(*lock.lock, rates, entries, entry_for("B")), first + 1) << stored;
    EXPECT_EQ(rates.entry_count(), first + 1);
    EXPECT_EQ(entries.read(first).file_number, "A    ");
  }
}

TEST(EntryBatch, DailyInputsStoringAtOnceNeverOverwriteAnEntry) {
  constexpr int kOperators = 4;
  constexpr int kEntriesEach = 40;
  testing::DataFixture fixture;
  fixture.set_entry_count(-1);
  std::vector<pid_t> children;
  for (int operator_number = 0; operator_number < kOperators; ++operator_number) {
    // The fork comes before any lock or data file is opened here, so no child shares an open file
    // with another.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A program of its own: its own lock, its own open files.
      const auto lock =
          OfficeLock::take(fixture.data_directory(), OfficeHolder{"LXENTRY", "", "", "", OfficeUse::TypesEntries});
      // _exit runs no destructors, so a child never tears down the parent's fixture. The code 3
      // makes the status check in the parent fail.
      if (!lock.granted()) ::_exit(3);
      RatesFile rates(fixture.data_file(kRatesFileName));
      EntryFile entries(fixture.data_file(kEntryFileName));
      for (int n = 0; n < kEntriesEach; ++n) {
        // Operator number and entry number together make each of the 4 x 40 = 160 entries unique,
        // which the set below depends on.
        DailyEntry entry = entry_for(std::to_string(operator_number).c_str());
        entry.subject = std::to_string(n);
        store_batch_entry(*lock.lock, rates, entries, entry);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  // All children must have ended before the files are read, or the count could still be moving.
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  RatesFile rates(fixture.data_file(kRatesFileName));
  EntryFile entries(fixture.data_file(kEntryFileName));
  ASSERT_EQ(rates.entry_count(), kOperators * kEntriesEach);
  // The count alone would not show a lost entry. If two children wrote the same record, one pair
  // would be missing and the set would hold fewer than 160.
  std::set<std::string> stored;
  for (int n = 1; n <= kOperators * kEntriesEach; ++n) {
    const DailyEntry entry = entries.read(n);
    stored.insert(trim_trailing_blanks(entry.file_number) + "/" + trim_trailing_blanks(entry.subject));
  }
  EXPECT_EQ(stored.size(), static_cast<std::size_t>(kOperators * kEntriesEach)) << "an entry was overwritten";
}

TEST(EntryBatch, EntryTheDiskRefusesIsNotCounted) {
  // /dev/full is a Linux device that fails every write with "no space left", which stands in for a
  // full disk.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  testing::DataFixture fixture;
  fixture.set_entry_count(4);
  RatesFile rates(fixture.data_file(kRatesFileName));
  EntryFile full_disk("/dev/full");
  EXPECT_THROW(store_batch_entry(rates, full_disk, 5, entry_for("A")), RuntimeError);
  EXPECT_EQ(rates.entry_count(), 4) << "a count of 5 would take in record 5 of an older batch";

  EntryFile entries(fixture.data_file(kEntryFileName));
  // A number past the counter's limit is refused before anything is written, so the entry file
  // stays at 0 bytes.
  EXPECT_THROW(store_batch_entry(rates, entries, kCounterLimit + 1, entry_for("A")), RuntimeError);
  EXPECT_EQ(entries.records().size_in_bytes(), 0U);
}

}  // namespace
}  // namespace lx::data
