#pragma once
// Snapshots: the three data files, the posting history and a stopped
// posting's journal copied into a folder of their own under "LXSNAPS" in the data directory, named by
// the date and time, before the posting writes and before the rates are
// erased, so that the office can go back. The last kSnapshotsKept are kept.
// A restore puts a snapshot (or a backup folder) back, after saving the
// present files as a snapshot of their own, so that it can be undone.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "safekeeping/copy_folder.h"
#include "records/rate_record.h"
#include "platform/host.h"
#include "platform/runtime_error.h"

namespace lx::data {

inline constexpr std::string_view kSnapshotFolderName = "LXSNAPS";
inline constexpr std::size_t kSnapshotsKept = 20;
// Where a restore gathers the copy's files beside the data files first, and
// what it writes there once every file is ready and the present ones are
// saved, just before the first is replaced: while that is there, the
// office's files may be part restored.
inline constexpr std::string_view kRestoreWorkFolder = "LXRESTORE.TMP";
inline constexpr std::string_view kRestoreReplacingName = "LXRESTORE.RUN";

std::filesystem::path snapshots_folder(const std::filesystem::path& data_directory);

// The files a snapshot holds and a restore puts back, in this order.
std::vector<CopySource> office_files_to_copy(const std::filesystem::path& data_directory);

// Copies the office's files into a new snapshot, each on the disk before this
// returns, and removes the oldest beyond kSnapshotsKept. When the newest
// snapshot already holds exactly these bytes, that one serves and nothing is
// copied. The caller holds the office alone. Gives the snapshot's name; a
// failure (a full disk) throws lx::RuntimeError with nothing changed in the
// data files.
std::string take_snapshot(const std::filesystem::path& data_directory, const ClockReading& now,
                          std::string_view reason);

// Snapshot folders without their list: stopped while they were being made
// (a kill, a power cut). Every program that takes a snapshot holds the
// office alone, so take_snapshot removes these first: none is being made.
std::vector<std::filesystem::path> unfinished_snapshots(const std::filesystem::path& data_directory);

// One snapshot as the listing shows it.
struct SnapshotListing {
  std::string name;
  std::filesystem::path folder;
  CopyCheck check;
  CounterReading ledger_count, entry_count;  // from its LXSCHED.DAT, when sound
};
// Oldest first.
std::vector<SnapshotListing> list_snapshots(const std::filesystem::path& data_directory);

// The newest snapshot's name and list as it was written, without reading its
// files again (none when there is no snapshot or its list cannot be read).
struct NewestSnapshot {
  std::string name;
  CopyList list;
};
std::optional<NewestSnapshot> newest_snapshot(const std::filesystem::path& data_directory);

// "12 clients, 5 entries waiting" (or "batch posted", "no batch") for a listing.
std::string counts_text(const CounterReading& ledger_count, const CounterReading& entry_count);

// A restore refused: why, line by line. Nothing was changed.
class RestoreRefused : public RuntimeError {
 public:
  RestoreRefused(std::string summary, std::vector<std::string> lines)
      : RuntimeError(summary), lines_(std::move(lines)) {}
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// A snapshot's name under the data directory, else a folder (a backup).
std::filesystem::path find_copy(const std::filesystem::path& data_directory, std::string_view name_or_folder);

struct RestoreOutcome {
  std::string undo_snapshot;          // the present files saved first
  std::vector<std::string> restored;  // files put back
  std::vector<std::string> removed;   // files there now that the copy did not have
  std::vector<std::string> left;      // files of the copy not put back: a backup's LXDRIVE.DAT
};

// Puts the copy in `source` back into the data directory. The copy is
// checked first (its list, every file's size and checksum) and refused when
// anything is wrong; then the present files are saved as a snapshot; then
// every file is written beside its original and only when all are on the
// disk do they replace the originals. The caller holds the office's lock.
RestoreOutcome restore_copy(const std::filesystem::path& data_directory, const std::filesystem::path& source,
                            const ClockReading& now);

// A restore stopped while it replaced the files (a kill, a power cut): some
// files are the copy's and some the office's own. What it was restoring and
// the snapshot of the files before it, as the stopped restore left them.
struct StoppedRestore {
  std::string source;         // the snapshot's folder or the backup folder
  std::string undo_snapshot;  // the present files as they were before it
};
std::optional<StoppedRestore> stopped_restore(const std::filesystem::path& data_directory);
// The operator's line for it: both ways out, as commands.
std::string stopped_restore_text(const StoppedRestore& stopped);

}  // namespace lx::data
