// An entry printed but not yet stored: its pending file, told apart as a live
// run's or an orphan, and settled without storing it twice.

#include "safekeeping/pending_entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "safekeeping/entry_batch.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// Calls with the same arguments must encode to the same bytes: the tests rebuild an entry this way
// to compare it with what was stored. A different file number or amount makes a different entry.
DailyEntry entry_for(const char* file_number, float amount = 90) {
  DailyEntry entry;
  entry.file_number = file_number;
  entry.client_name = "Acme Ltd";
  entry.entry_type = "T";
  entry.amount = amount;
  return entry;
}

// Takes the lock as a daily input, a use that may run beside others of its kind, so one test can
// hold two desks at once. The lock lasts as long as the returned object, which the caller must
// therefore keep.
OfficeLock desk(const std::filesystem::path& directory, const char* user) {
  OfficeLockAttempt attempt = OfficeLock::take(directory, {"LXENTRY", user, "desk", "", OfficeUse::TypesEntries});
  EXPECT_TRUE(attempt.granted());
  return std::move(*attempt.lock);
}

// The extension is compared with its dot, and folders below are not searched.
std::vector<std::filesystem::path> files_with(const std::filesystem::path& directory, std::string_view extension) {
  std::vector<std::filesystem::path> found;
  for (const auto& item : std::filesystem::directory_iterator(directory)) {
    if (item.path().extension() == extension) found.push_back(item.path());
  }
  return found;
}

// A sound record must come back whole first, so that each refusal after it is due to the one thing
// changed in the bytes.
TEST(PendingEntry, BytesThatAreNotAWholePendingEntryAreRefusedSayingWhy) {
  const RecordBytes sound = encode_pending_record({7, entry_for("0012").encode()});
  std::string problem;
  const auto decoded = decode_pending_record(sound, problem);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->count_before, 7);
  EXPECT_EQ(decoded->entry_bytes, entry_for("0012").encode());

  struct Case {
    const char* name;
    RecordBytes bytes;
    const char* problem;
  };
  RecordBytes flipped = sound;
  // One bit changes while the length and the first byte stay as they were, so only the checksum
  // can tell.
  flipped[40] ^= 0x01;
  RecordBytes other_mark = sound;
  other_mark[0] = 'X';
  const std::vector<Case> cases{
      {"empty", {}, "it holds 0 bytes instead of 152"},
      {"cut short", RecordBytes(sound.begin(), sound.begin() + 100), "it holds 100 bytes instead of 152"},
      {"a byte flipped", flipped, "its checksum does not match its bytes"},
      {"another file", other_mark, "it does not begin as a pending entry does"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left by the case before cannot pass for this
    // one's.
    std::string why;
    EXPECT_FALSE(decode_pending_record(c.bytes, why)) << c.name;
    EXPECT_EQ(why, c.problem) << c.name;
  }
}

// Follows one file through its life: written by a running desk, left behind when its object goes,
// claimed by the other desk, then removed.
TEST(PendingEntry, ALiveRunsFileIsLeftAloneAndAnOrphansIsClaimedOnce) {
  testing::DataFixture fixture;
  const std::filesystem::path directory = fixture.data_directory();
  const OfficeLock first_desk = desk(directory, "first");
  const OfficeLock second_desk = desk(directory, "second");
  const PendingRecord record{3, entry_for("0012").encode()};
  std::filesystem::path path;
  {
    // The object stands for the running program. Leaving this block without calling remove() keeps
    // the file on disk but ends the hold on it, and that is what makes it an orphan.
    const PendingEntryFile live = PendingEntryFile::write(first_desk, directory, record);
    path = live.path();
    EXPECT_EQ(path.parent_path(), directory);
    EXPECT_TRUE(path.filename().string().starts_with("LXPEND"));
    EXPECT_EQ(path.extension(), ".ENT");
    EXPECT_TRUE(files_with(directory, ".TMP").empty());
    // Another operator's start must be able to take its lock, as it opens the data files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The umask can only be read by setting it, hence the two calls above. With a umask of 022 the
    // expected mode is 0644.
    EXPECT_EQ(static_cast<mode_t>(std::filesystem::status(path).permissions()), 0666 & ~mask);
    // Its run is still going: nobody else may settle it.
    EXPECT_TRUE(orphan_entry_names(directory).empty());
    EXPECT_TRUE(claim_orphan_entries(second_desk, directory).empty());
  }  // the run is gone without removing it
  EXPECT_EQ(orphan_entry_names(directory), std::vector<std::string>{path.filename().string()});
  {
    // The claimed entries keep their hold until this block ends, so the checks inside it run while
    // the orphan is being settled.
    std::vector<OrphanEntry> claimed = claim_orphan_entries(second_desk, directory);
    ASSERT_EQ(claimed.size(), 1U);
    ASSERT_TRUE(claimed[0].record);
    EXPECT_EQ(claimed[0].record->count_before, 3);
    EXPECT_EQ(claimed[0].record->entry_bytes, record.entry_bytes);
    // Held while it is settled: a start beside it neither claims it nor names it.
    EXPECT_TRUE(claim_orphan_entries(first_desk, directory).empty());
    EXPECT_TRUE(orphan_entry_names(directory).empty());
    // Removed while still held, so no other start can claim the entry between its settling and its
    // removal.
    claimed[0].file.remove();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(claim_orphan_entries(first_desk, directory).empty());
}

TEST(PendingEntry, ADamagedOrphanIsClaimedWithWhyAndSetAsideWithItsBytes) {
  testing::DataFixture fixture;
  const std::filesystem::path directory = fixture.data_directory();
  const OfficeLock lock = desk(directory, "first");
  std::filesystem::path path;
  { path = PendingEntryFile::write(lock, directory, {0, entry_for("0012").encode()}).path(); }
  // Cutting the file to 60 bytes after its run has gone makes the length check fail, the same
  // check as in the decoding test.
  std::filesystem::resize_file(path, 60);
  std::vector<OrphanEntry> claimed = claim_orphan_entries(lock, directory);
  ASSERT_EQ(claimed.size(), 1U);
  // Damage does not prevent the claim: the file is held as usual, but there is no record and the
  // problem says why.
  EXPECT_FALSE(claimed[0].record);
  EXPECT_EQ(claimed[0].problem, "it holds 60 bytes instead of 152");
  // Setting aside renames the file by adding .BAD to its whole name, with the 60 bytes kept. Under
  // that name it no longer counts as an orphan, so later starts do not meet it again.
  const std::filesystem::path kept = claimed[0].file.set_aside();
  EXPECT_EQ(kept.filename().string(), path.filename().string() + ".BAD");
  EXPECT_EQ(std::filesystem::file_size(kept), 60U);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(orphan_entry_names(directory).empty());
}

// Claiming also clears away unfinished .TMP files. They are not reported as orphans, so the claim
// comes back empty although it removed something.
TEST(PendingEntry, ATemporaryFileOfARunStoppedBeforeItsLineIsRemovedAtTheNextClaim) {
  testing::DataFixture fixture;
  const std::filesystem::path directory = fixture.data_directory();
  std::ofstream(directory / "LXPENDab12cd.TMP") << "half";
  const OfficeLock lock = desk(directory, "first");
  EXPECT_TRUE(claim_orphan_entries(lock, directory).empty());
  EXPECT_TRUE(files_with(directory, ".TMP").empty());
}

// Where the batch stands when an orphan is settled, against what its file
// says the count was before its line was printed.
TEST(PendingEntry, AnOrphansEntryIsStoredOnceWhereverItsRunStopped) {
  struct Case {
    const char* name;
    float count_now;            // entry_count when it is settled
    std::vector<int> holding;   // records holding the orphan's entry
    int entry_number;
    bool stored_now;
  };
  // Every orphan here read a count of 4, so only records from 5 up to the present count can be its
  // entry. With a count of 7 and the entry in record 6, it is found and not stored again. With a
  // count of 4, record 5 is not yet counted, so the entry is stored there again over equal bytes.
  // A count of -1 makes record 1 the next one.
  const std::vector<Case> cases{
      {"stopped before the store", 4, {}, 5, true},
      {"stopped after the entry, before its count", 4, {5}, 5, true},
      {"stopped after the store, before the removal", 5, {5}, 5, false},
      {"stored after another desk's entries", 7, {6}, 6, false},
      // The same entry typed earlier in the batch is another entry.
      {"an equal entry before the count", 4, {2}, 5, true},
      {"the batch posted since", -1, {5}, 1, true},
  };
  for (const Case& c : cases) {
    testing::DataFixture fixture;
    const std::filesystem::path directory = fixture.data_directory();
    // The fillers differ from each other in amount and from the orphan in file number, so a match
    // can only come from the records listed in holding.
    for (int n = 1; n <= 7; ++n) fixture.write_entry(n, entry_for("OTHER", static_cast<float>(n)));
    const DailyEntry pending_entry = entry_for("0012");
    for (int n : c.holding) fixture.write_entry(n, pending_entry);
    fixture.set_entry_count(c.count_now);
    RatesFile rates(fixture.data_file(kRatesFileName));
    EntryFile entries(fixture.data_file(kEntryFileName));
    const OfficeLock lock = desk(directory, "first");

    const SettledEntry settled = settle_pending_entry(lock, rates, entries, {4, pending_entry.encode()});

    EXPECT_EQ(settled.entry_number, c.entry_number) << c.name;
    EXPECT_EQ(settled.stored_now, c.stored_now) << c.name;
    // The count rises to the new entry's number but never falls: storing at 5 over a count of 4
    // gives 5, while finding the entry at 6 under a count of 7 leaves 7.
    EXPECT_EQ(entry_number_at_start(rates), std::max(c.entry_number, static_cast<int>(c.count_now))) << c.name;
    EXPECT_EQ(entries.records().read(c.entry_number), pending_entry.encode()) << c.name;
  }
}

PendingImport import_of(int count_before, std::vector<DailyEntry> entries) {
  PendingImport pending;
  pending.count_before = count_before;
  pending.source = "hours.csv";
  pending.audit_copy = "20261225-104512.345-0004711-01.txt";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    pending.lines.push_back(static_cast<int>(i) + 2);
    pending.entries.push_back(entries[i].encode());
  }
  return pending;
}

TEST(PendingImport, ItsEntriesComeBackWholeAndBytesThatAreNotAreRefused) {
  const PendingImport sound = import_of(7, {entry_for("0012", 1), entry_for("0013", 2), entry_for("31", 3)});
  const RecordBytes bytes = encode_pending_import(sound);
  std::string problem;
  const auto decoded = decode_pending_import(bytes, problem);
  ASSERT_TRUE(decoded) << problem;
  EXPECT_EQ(decoded->count_before, 7);
  EXPECT_EQ(decoded->source, "hours.csv");
  EXPECT_EQ(decoded->audit_copy, sound.audit_copy);
  EXPECT_EQ(decoded->lines, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(decoded->entries, sound.entries);
  EXPECT_FALSE(decoded->printed);
  // The mark once every line is printed lies outside the checksum.
  RecordBytes marked = bytes;
  // Setting this byte without touching the checksum must still decode, which lets a finished file
  // be marked in place.
  marked[printed_mark_offset(sound)] = 1;
  EXPECT_TRUE(decode_pending_import(marked, problem)->printed);

  RecordBytes flipped = bytes;
  flipped[100] ^= 0x01;
  // Here only some reason is asked for, not its exact words, unlike the single entry's test.
  for (const auto& [name, torn] : {std::pair{"cut short", RecordBytes(bytes.begin(), bytes.end() - 1)},
                                   std::pair{"a byte flipped", flipped}, std::pair{"empty", RecordBytes{}}}) {
    std::string why;
    EXPECT_FALSE(decode_pending_import(torn, why)) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
}

TEST(PendingImport, AnOrphanIsClaimedAsAnImportsEntriesAndItsMarkKept) {
  testing::DataFixture fixture;
  const std::filesystem::path directory = fixture.data_directory();
  const OfficeLock lock = desk(directory, "first");
  const PendingImport pending = import_of(0, {entry_for("0012"), entry_for("0013")});
  {
    PendingEntryFile file = PendingEntryFile::write(lock, directory, pending);
    // The import passed in is const and its own printed flag stays false, so the true found after
    // the claim was read from the file.
    file.mark_printed(pending);
  }
  std::vector<OrphanEntry> claimed = claim_orphan_entries(lock, directory);
  ASSERT_EQ(claimed.size(), 1U);
  // An orphan carries either a single record or an import, so whoever settles it must look at
  // which of the two is set.
  EXPECT_FALSE(claimed.front().record);
  ASSERT_TRUE(claimed.front().import) << claimed.front().problem;
  EXPECT_TRUE(claimed.front().import->printed);
  EXPECT_EQ(claimed.front().import->entries, pending.entries);
}

// An import's entries are stored together after the count its file holds:
// they are found as one run of records, or not at all.
TEST(PendingImport, ItsEntriesAreFoundInTheBatchOnlyAsTheWholeRunItStored) {
  struct Case {
    const char* name;
    float count_now;
    int stored_at;  // the first record holding the import's entries; 0 for none
    int found;
  };
  // The import read a count of 4 and has two entries, so its run must begin at 5 or later and end
  // within the present count. With a count of 8, record 5 matches the first entry but record 6
  // does not match the second, so the search goes on to 7 and 8. With a count of 4, records 5 and
  // 6 are not counted, and the answer is 0.
  const std::vector<Case> cases{
      {"stored right after its count", 6, 5, 5},
      {"stored after another desk's entries", 8, 7, 7},
      {"written but not counted", 4, 5, 0},
      {"not stored", 4, 0, 0},
      {"stored before the count it read: another batch's", 6, 2, 0},
  };
  for (const Case& c : cases) {
    testing::DataFixture fixture;
    // Eight fillers reach the last record of the furthest run, 7 and 8, so no case reads past what
    // was written.
    for (int n = 1; n <= 8; ++n) fixture.write_entry(n, entry_for("OTHER", static_cast<float>(n)));
    // Another desk's entry equal to the import's first, just after the count.
    fixture.write_entry(5, entry_for("0012", 1));
    const PendingImport pending = import_of(4, {entry_for("0012", 1), entry_for("0013", 2)});
    if (c.stored_at != 0) {
      fixture.write_entry(c.stored_at, entry_for("0012", 1));
      fixture.write_entry(c.stored_at + 1, entry_for("0013", 2));
    }
    fixture.set_entry_count(c.count_now);
    // Both files are const here: the search only looks for the run and stores nothing, unlike
    // settling a single entry.
    const RatesFile rates(fixture.data_file(kRatesFileName));
    const EntryFile entries(fixture.data_file(kEntryFileName));
    EXPECT_EQ(stored_import_number(rates, entries, pending), c.found) << c.name;
  }
}

}  // namespace
}  // namespace lx::data
