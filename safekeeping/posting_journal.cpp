/*
 * Keeps a journal of fixed-length records, each joining one client's ledger bytes to a group
 * number, a record number and the identity of the batch being posted. Appending returns once the
 * record is synced to the disk. Reading takes records from the start as long as they are sound,
 * name the same batch and come in group order, and tells how many bytes of the file they fill. The
 * writer cuts the file back to the sound length it is given, so that new records follow directly
 * on the last good one.
 */
#include "safekeeping/posting_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "records/client_ledger.h"
#include "records/data_directory.h"
#include "records/file_error.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

constexpr std::string_view kMagic = "LXPOSTJ1";
constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kChecksumOffset = 12;
constexpr std::size_t kGroupOffset = 16;
constexpr std::size_t kRecordNoOffset = 20;
constexpr std::size_t kLedgerOffset = 24;
constexpr std::size_t kCrcOffset = kLedgerOffset + ClientLedger::kLength;
// The reader finds record n at n times kJournalRecordLength, so the layout above must fill that
// length exactly.
static_assert(kCrcOffset + 4 == kJournalRecordLength);

// A record is sound when it carries the mark and its own checksum.
bool sound_record(std::span<const std::uint8_t> record) {
  // The mark is compared without a length check: the caller must pass a whole record.
  if (std::memcmp(record.data(), kMagic.data(), kMagic.size()) != 0) return false;
  return get_u32(record, kCrcOffset) == crc32_of(record.first(kCrcOffset));
}

}  // namespace

std::filesystem::path posting_journal_path(const std::filesystem::path& data_directory) {
  return data_file_path(data_directory, kPostingJournalName);
}

bool posting_interrupted(const std::filesystem::path& data_directory) {
  // The journal's presence alone decides, even if it is empty; an error while looking counts as no
  // journal.
  std::error_code ignored;
  return std::filesystem::exists(posting_journal_path(data_directory), ignored);
}

RecordBytes encode_journal_record(BatchIdentity identity, int group_no, int record_no,
                                  std::span<const std::uint8_t> ledger_bytes) {
  // Checked before the copy below, which takes ClientLedger::kLength bytes whatever the span
  // holds.
  if (ledger_bytes.size() != ClientLedger::kLength) {
    throw RuntimeError("Journal record for a ledger record of " + std::to_string(ledger_bytes.size()) + " bytes");
  }
  RecordBytes record(kJournalRecordLength, 0);
  std::memcpy(record.data(), kMagic.data(), kMagic.size());
  put_u32(record, kCountOffset, static_cast<std::uint32_t>(identity.entry_count));
  put_u32(record, kChecksumOffset, identity.checksum);
  put_u32(record, kGroupOffset, static_cast<std::uint32_t>(group_no));
  put_u32(record, kRecordNoOffset, static_cast<std::uint32_t>(record_no));
  std::memcpy(record.data() + kLedgerOffset, ledger_bytes.data(), ClientLedger::kLength);
  put_u32(record, kCrcOffset, crc32_of(std::span(record).first(kCrcOffset)));
  return record;
}

JournalReading read_posting_journal(const std::filesystem::path& data_directory) {
  JournalReading reading;
  const std::filesystem::path path = posting_journal_path(data_directory);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return reading;
  if (!std::filesystem::is_regular_file(path, error)) {
    reading.state = JournalState::Damaged;
    reading.problem = path.filename().string() + " is not an ordinary file.";
    return reading;
  }

  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError("Cannot read " + path.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Set before any record is looked at: an empty file, or one holding only a cut-short record, is
  // Present with no entries.
  reading.state = JournalState::Present;

  // The division drops a partial record at the end: two and a half records give 2, and the half is
  // left out of sound_length.
  const std::size_t whole = bytes.size() / kJournalRecordLength;
  for (std::size_t n = 0; n < whole; ++n) {
    const auto record = std::span(bytes).subspan(n * kJournalRecordLength, kJournalRecordLength);
    if (!sound_record(record)) {
      // Only the last record can have been cut short by a stop; one further
      // up was changed after it was written.
      if (n + 1 == whole && bytes.size() == whole * kJournalRecordLength) break;
      // The last whole record also ends here when part of another follows it, since the bytes
      // behind it show that writing had gone on past it.
      reading.state = JournalState::Damaged;
      reading.problem = "Record " + std::to_string(n + 1) + " of " + path.filename().string() + " is damaged.";
      return reading;
    }
    const BatchIdentity identity{static_cast<int>(get_u32(record, kCountOffset)), get_u32(record, kChecksumOffset)};
    JournalEntry entry;
    entry.group_no = static_cast<int>(get_u32(record, kGroupOffset));
    entry.record_no = static_cast<int>(get_u32(record, kRecordNoOffset));
    entry.ledger_bytes.assign(record.begin() + kLedgerOffset, record.begin() + kCrcOffset);
    // The first record sets the batch that the later ones must match; the second (n = 1) must then
    // carry the same identity and group 2.
    if (n == 0) reading.identity = identity;
    // The clients are posted one after another, group 1 first.
    if (identity != reading.identity || entry.group_no != static_cast<int>(n) + 1 || entry.record_no < 1) {
      reading.state = JournalState::Damaged;
      reading.problem = "Record " + std::to_string(n + 1) + " of " + path.filename().string() +
                        " does not follow the records before it.";
      return reading;
    }
    reading.entries.push_back(std::move(entry));
    // Moved on only after every check, so when a later record is damaged the entries and this
    // length still describe the good ones before it.
    reading.sound_length = (n + 1) * kJournalRecordLength;
  }
  return reading;
}

PostingJournal::PostingJournal(const std::filesystem::path& data_directory, BatchIdentity identity,
                               std::uint64_t sound_length)
    : path_(posting_journal_path(data_directory)), directory_(data_directory), identity_(identity) {
  std::error_code ignored;
  // Asked before the open, as afterwards it can no longer be told whether the file was already
  // there.
  created_ = !std::filesystem::exists(path_, ignored);
  // With O_APPEND each write lands at the file's current end, which after the cut below is right
  // behind the last sound record.
  descriptor_ = files::open_to_write(path_, O_APPEND);
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) throw_file_error("Cannot read", path_, errno);
  // The file is only ever shortened: one no longer than sound_length is left as it is.
  if (static_cast<std::uint64_t>(info.st_size) > sound_length) {
    if (::ftruncate(descriptor_, static_cast<off_t>(sound_length)) != 0) throw_file_error("Cannot write", path_, errno);
  }
}

PostingJournal::~PostingJournal() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void PostingJournal::append(int group_no, int record_no, std::span<const std::uint8_t> ledger_bytes) {
  const RecordBytes record = encode_journal_record(identity_, group_no, record_no, ledger_bytes);
  write_all(descriptor_, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()), "Cannot write",
            path_);
  // An interrupted sync is tried again, and another failure throws, so a normal return means that
  // the record's sync succeeded.
  while (::fsync(descriptor_) != 0) {
    if (errno != EINTR) throw_file_error("Cannot write", path_, errno);
  }
  // Syncing a new file does not by itself secure its name in the folder, so the folder is synced
  // too, once, after the first record.
  if (created_) {
    try_sync_folder(directory_);
    created_ = false;
  }
}

void remove_posting_journal(const std::filesystem::path& data_directory) {
  const std::filesystem::path path = posting_journal_path(data_directory);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  // A file that vanished since the check above gives false without an error, which is as good as
  // removed.
  if (!std::filesystem::remove(path, error) && error) {
    throw RuntimeError("Cannot remove " + path.string() + ": " + error.message());
  }
  // Without this a power cut could bring the name back, and posting_interrupted would again report
  // a posting as stopped.
  try_sync_folder(data_directory);
}

}  // namespace lx::data
