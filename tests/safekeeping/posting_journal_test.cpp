// The posting's recovery journal: what a stopped posting leaves, read back;
// a torn last record, a damaged or out-of-order one, and the batch identity.

#include "safekeeping/posting_journal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "records/client_ledger.h"
#include "tests/support/data_fixture.h"

namespace lx::data {
namespace {

// Writes journals both through PostingJournal and as raw bytes, then checks what
// read_posting_journal makes of them. A reading is absent, present or damaged, and a present one
// gives the batch identity, the posted entries and the length up to which the file is sound. That
// length is handed back to PostingJournal when a stopped posting resumes, so the order is read
// first, then reopen and append. The identity ties a journal to one batch, and the last test shows
// what it depends on.
RecordBytes ledger_bytes(const char* file_number) {
  return testing::ledger_record("CLIENT", file_number).encode();
}

// Goes past the journal's own writer to plant bytes it would not write. Append mode also creates
// the file, so it works where no journal exists yet.
void append_raw(const std::filesystem::path& directory, const std::string& bytes) {
  std::ofstream(posting_journal_path(directory), std::ios::app | std::ios::binary) << bytes;
}

// Built from a range, so zero bytes inside a record are kept instead of ending the string.
std::string raw(const RecordBytes& bytes) { return {bytes.begin(), bytes.end()}; }

const BatchIdentity kBatch{4, 0xDEADBEEF};

TEST(PostingJournal, HoldsThePostedClientsInOrderUntilRemoved) {
  testing::DataFixture fixture;
  const std::filesystem::path& directory = fixture.data_directory();
  EXPECT_EQ(read_posting_journal(directory).state, JournalState::Absent);
  EXPECT_FALSE(posting_interrupted(directory));
  {
    // The block closes the journal before it is read, and leaving it does not delete the file:
    // only remove_posting_journal does that.
    PostingJournal journal(directory, kBatch);
    journal.append(1, 7, ledger_bytes("0005"));
    journal.append(2, 3, ledger_bytes("0012"));
  }
  EXPECT_TRUE(posting_interrupted(directory));
  const JournalReading reading = read_posting_journal(directory);
  ASSERT_EQ(reading.state, JournalState::Present);
  EXPECT_EQ(reading.identity, kBatch);
  ASSERT_EQ(reading.entries.size(), 2U);
  EXPECT_EQ(reading.entries[0].record_no, 7);
  // Entries come back in the order of their groups. The ledger record numbers, 7 and then 3, need
  // not rise.
  EXPECT_EQ(reading.entries[1].group_no, 2);
  EXPECT_EQ(reading.entries[1].ledger_bytes, ledger_bytes("0012"));
  EXPECT_EQ(reading.sound_length, 2 * kJournalRecordLength);

  remove_posting_journal(directory);
  EXPECT_FALSE(posting_interrupted(directory));
  remove_posting_journal(directory);  // nothing to remove is no error
}

TEST(PostingJournal, ATornLastRecordIsNotPostedAndIsCutOffBeforeTheNextAppend) {
  struct Case {
    const char* name;
    std::string tail;
  };
  const RecordBytes second = encode_journal_record(kBatch, 2, 3, ledger_bytes("0012"));
  // Two ways a stop can spoil the end: 70 bytes of a longer record, and a full-length record of
  // zeros, where the file grew but its data never arrived. The second has the right size, so
  // length alone cannot show that it is torn.
  for (const Case& c : {Case{"PartOfARecord", raw(second).substr(0, 70)},
                        Case{"WholeLengthButNotWritten", std::string(kJournalRecordLength, '\0')}}) {
    SCOPED_TRACE(c.name);
    testing::DataFixture fixture;
    const std::filesystem::path& directory = fixture.data_directory();
    PostingJournal(directory, kBatch).append(1, 7, ledger_bytes("0005"));
    append_raw(directory, c.tail);

    const JournalReading reading = read_posting_journal(directory);
    ASSERT_EQ(reading.state, JournalState::Present);
    EXPECT_EQ(reading.entries.size(), 1U);
    // Only the first record is sound, so the tail is left out of the length even when it is as
    // long as a record.
    EXPECT_EQ(reading.sound_length, kJournalRecordLength);

    // The length passed in cuts the tail off before the append. Otherwise the new record would
    // follow the torn bytes, and the journal could not be read back as two entries.
    PostingJournal(directory, kBatch, reading.sound_length).append(2, 3, ledger_bytes("0012"));
    const JournalReading resumed = read_posting_journal(directory);
    ASSERT_EQ(resumed.state, JournalState::Present);
    EXPECT_EQ(resumed.entries.size(), 2U);
  }
}

TEST(PostingJournal, ARecordChangedOrOutOfPlaceIsDamage) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string first = raw(encode_journal_record(kBatch, 1, 7, ledger_bytes("0005")));
  std::string changed = first;
  changed[40] ^= 1;
  const std::string third = raw(encode_journal_record(kBatch, 3, 4, ledger_bytes("0020")));
  const std::string other_batch = raw(encode_journal_record({4, 1}, 2, 4, ledger_bytes("0020")));
  // In the first case another record follows the changed one, so it cannot be excused as a torn
  // end. In the second, group 3 follows group 1. In the third the group number is right and the
  // batch count is the same, but the other half of the identity is 1 instead of 0xDEADBEEF.
  for (const Case& c : {Case{"ChangedBeforeTheLast", changed + first}, Case{"GroupSkipped", first + third},
                        Case{"OtherBatch", first + other_batch}}) {
    SCOPED_TRACE(c.name);
    testing::DataFixture fixture;
    append_raw(fixture.data_directory(), c.bytes);
    const JournalReading reading = read_posting_journal(fixture.data_directory());
    EXPECT_EQ(reading.state, JournalState::Damaged);
    EXPECT_NE(reading.problem.find("LXPOST.JNL"), std::string::npos) << reading.problem;
  }
}

TEST(PostingJournal, AFolderInItsPlaceIsDamageNotAnEmptyJournal) {
  testing::DataFixture fixture;
  std::filesystem::create_directory(posting_journal_path(fixture.data_directory()));
  const JournalReading reading = read_posting_journal(fixture.data_directory());
  EXPECT_EQ(reading.state, JournalState::Damaged);
  EXPECT_NE(reading.problem.find("LXPOST.JNL is not an ordinary file."), std::string::npos) << reading.problem;
  // Anything standing at the journal's path counts as an interrupted posting, so a journal that
  // cannot be read does not pass for none.
  EXPECT_TRUE(posting_interrupted(fixture.data_directory()));
}

TEST(PostingJournal, TheBatchIdentityFollowsItsRecordsAndCount) {
  testing::DataFixture fixture;
  DailyEntry entry;
  entry.file_number = "0012";
  entry.entry_type = "T";
  fixture.write_entry(1, entry);
  fixture.write_entry(2, entry);
  const EntryFile entries(fixture.data_file(kEntryFileName));
  const BatchIdentity two = identify_batch(entries, 2);
  EXPECT_EQ(identify_batch(entries, 2), two);
  // Both records hold the same entry, so here it is the number of records that must make the
  // difference.
  EXPECT_NE(identify_batch(entries, 1), two);
  entry.amount = 0.01F;
  fixture.write_entry(2, entry);
  // The count is still 2 and only the amount in the last record has changed. The file is opened
  // anew after the rewrite.
  EXPECT_NE(identify_batch(EntryFile(fixture.data_file(kEntryFileName)), 2), two);
}

}  // namespace
}  // namespace lx::data
