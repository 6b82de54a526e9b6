#pragma once
// An entry whose audit line is being printed. From before its line is
// printed until it is stored in the batch, the entry is kept whole on the
// disk in a pending file of its own in the data directory, so that a run
// stopped between the two (a kill, a power cut, a full disk) leaves the next
// start of the daily input able to say which entry the paper shows but the
// batch lacks.
//
// Several operators may store entries at once, so each pending file belongs
// to one running program, which holds an open-file-description lock on it:
// the kernel drops the lock when the program ends in any way, so a pending
// file whose lock can be taken is an orphan (its run is gone). A file is
// written under a temporary name ending in ".TMP" and renamed once it is
// whole and on the disk: a ".ENT" file is always complete and always locked
// by its run when it appears. Its bytes (kPendingEntryLength):
//   0    8  "LXPENDE1"
//   8    4  entry_count (little-endian, signed) as read before the line was
//           printed: the entry is stored as a record after it
//   12 136  the entry's record as LXENTRY.DAT will hold it
//   148  4  CRC-32 of bytes 0 to 147

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/daily_entry.h"
#include "records/field_codec.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/pending_import.h"

namespace lx::data {

inline constexpr std::size_t kPendingEntryLength = 152;
inline constexpr std::string_view kPendingEntryPrefix = "LXPEND";
inline constexpr std::string_view kPendingEntryExtension = ".ENT";
// Where a pending file that cannot be read is set aside, its bytes kept.
inline constexpr std::string_view kSetAsideExtension = ".BAD";

// What a pending file holds.
struct PendingRecord {
  int count_before = 0;
  RecordBytes entry_bytes;  // 136
  DailyEntry entry() const { return DailyEntry::decode(entry_bytes); }
};

RecordBytes encode_pending_record(const PendingRecord& record);
// The record, or nullopt with `problem` saying what is wrong with the bytes.
std::optional<PendingRecord> decode_pending_record(std::span<const std::uint8_t> bytes, std::string& problem);

// One pending file, held locked by this run for as long as the object lives.
class PendingEntryFile {
 public:
  // Writes `record` to a new pending file in `directory` and returns once it
  // is on the disk under its final name. The office lock's batch hold is
  // taken while the file is made, so a start looking for orphans never finds
  // it before it is locked.
  static PendingEntryFile write(const OfficeLock& lock, const std::filesystem::path& directory,
                                const PendingRecord& record);
  // The same for an import's entries, pending together (safekeeping/pending_import.h).
  static PendingEntryFile write(const OfficeLock& lock, const std::filesystem::path& directory,
                                const PendingImport& pending);

  // Takes over `descriptor`, open on `path` and holding its lock.
  PendingEntryFile(std::filesystem::path path, int descriptor);
  ~PendingEntryFile();
  PendingEntryFile(PendingEntryFile&& other) noexcept;
  PendingEntryFile& operator=(PendingEntryFile&& other) = delete;
  PendingEntryFile(const PendingEntryFile&) = delete;
  PendingEntryFile& operator=(const PendingEntryFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Removes the file (its entry stored and on the disk, or not printed after all).
  void remove();
  // Marks an import's file: every line of its entries has been handed to
  // the printer. Returns once the mark is on the disk.
  void mark_printed(const PendingImport& pending);
  // Renames a file that cannot be read to its name + ".BAD", its bytes kept
  // for whoever looks into it; gives the new path.
  std::filesystem::path set_aside();

 private:
  static PendingEntryFile write_bytes(const OfficeLock& lock, const std::filesystem::path& directory,
                                      const RecordBytes& bytes);
  std::filesystem::path path_;
  int descriptor_ = -1;
};

// A pending file whose run is gone, now held by this run, so no other start
// settles it at the same time: a typed entry's (`record`) or an import's
// (`import`); both are empty when its bytes cannot be read, and `problem`
// says why.
struct OrphanEntry {
  PendingEntryFile file;
  std::optional<PendingRecord> record;
  std::string problem;
  std::optional<PendingImport> import = std::nullopt;
};

// Every orphan in `directory`, each held (its lock taken). Leftover ".TMP"
// files of runs that were stopped before their entry's line was printed are
// removed on the way.
std::vector<OrphanEntry> claim_orphan_entries(const OfficeLock& lock, const std::filesystem::path& directory);

// The imports' entries pending in orphans of `directory`, read without
// taking them: what a dry run of an import tells of a stopped run.
struct OrphanImport {
  std::string name;  // the pending file's
  PendingImport pending;
};
std::vector<OrphanImport> orphan_imports(const std::filesystem::path& directory);

// The file names of the orphans in `directory`, held by nobody: what the
// posting and the file check name. A pending file of a run still going is
// not one of them.
std::vector<std::string> orphan_entry_names(const std::filesystem::path& directory);

}  // namespace lx::data
