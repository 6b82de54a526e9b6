#pragma once
// The posting's recovery journal, "LXPOST.JNL" beside the data files. Before
// a client's ledger record is written, its complete new 139 bytes are
// appended here with the identity of the batch being posted, and flushed to
// the disk; the journal is removed once the batch is marked as posted. A
// journal that is present therefore means a posting was stopped part-way:
// the clients it holds were posted (their sheets printed), the others not,
// and a rerun can finish the batch without posting anyone twice.
//
// One journal record, 167 bytes:
//   0   8  "LXPOSTJ1"
//   8   4  the batch's entry count (little-endian signed)
//   12  4  the batch's checksum (CRC-32 of its entry records, in order)
//   16  4  the client group posted (1, 2, ... in posting order)
//   20  4  the ledger record number written
//   24 139 the ledger record's new bytes
//   163 4  CRC-32 of bytes 0 to 162

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/batch_identity.h"
#include "records/disk_sync.h"
#include "records/daily_entry.h"
#include "records/field_codec.h"

namespace lx::data {

inline constexpr std::string_view kPostingJournalName = "LXPOST.JNL";

// One client posted: its group, its ledger record number and the new bytes.
struct JournalEntry {
  int group_no = 0;
  int record_no = 0;
  RecordBytes ledger_bytes;  // 139
};

enum class JournalState {
  Absent,   // no posting was stopped
  Present,  // a stopped posting: `identity` and `entries` say which and how far
  Damaged,  // not a journal this program wrote, or changed since: `problem` says how
};

struct JournalReading {
  JournalState state = JournalState::Absent;
  BatchIdentity identity;
  std::vector<JournalEntry> entries;  // in the order they were posted
  // Bytes of whole, sound records. An append the stop cut short leaves a torn
  // last record after them; its ledger record was never written.
  std::uint64_t sound_length = 0;
  std::string problem;  // for the operator, when Damaged
};

std::filesystem::path posting_journal_path(const std::filesystem::path& data_directory);

// True while a posting that was stopped part-way has not been finished: the
// daily input must not change the batch under it.
bool posting_interrupted(const std::filesystem::path& data_directory);

JournalReading read_posting_journal(const std::filesystem::path& data_directory);

// The journal being written by a posting run. Failures throw lx::RuntimeError
// naming the file (a full disk stops the run before the ledger is touched).
class PostingJournal {
 public:
  // Opens the journal for appending, creating it when missing; what lies past
  // `sound_length` (a torn record) is cut off first.
  PostingJournal(const std::filesystem::path& data_directory, BatchIdentity identity,
                 std::uint64_t sound_length = 0);
  ~PostingJournal();
  PostingJournal(const PostingJournal&) = delete;
  PostingJournal& operator=(const PostingJournal&) = delete;

  // Appends one record and waits until it is on the disk.
  void append(int group_no, int record_no, std::span<const std::uint8_t> ledger_bytes);

 private:
  std::filesystem::path path_;
  std::filesystem::path directory_;
  BatchIdentity identity_;
  int descriptor_ = -1;
  bool created_ = false;
};

// Removes the journal once the batch is marked as posted (and waits until the
// removal is on the disk). Nothing happens when there is none.
void remove_posting_journal(const std::filesystem::path& data_directory);


// The bytes of one journal record (for tests that build damaged journals).
RecordBytes encode_journal_record(BatchIdentity identity, int group_no, int record_no,
                                  std::span<const std::uint8_t> ledger_bytes);
inline constexpr std::size_t kJournalRecordLength = 167;

}  // namespace lx::data
