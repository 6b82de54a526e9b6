#pragma once
// Backups made from the backup screen: the data location record and the
// office's files copied into a new folder named by the date and time under
// the backup folder the operator chose (a removable disk, a network share),
// each copy read back and compared byte for byte. The backup folder is kept
// in "LXBACKUP.CFG" in the program directory, one line holding its path.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "safekeeping/copy_folder.h"
#include "platform/host.h"

namespace lx::data {

inline constexpr std::string_view kBackupSettingName = "LXBACKUP.CFG";
// The start of the name of every backup folder: "LXBACKUP-20261222-070530".
inline constexpr std::string_view kBackupFolderPrefix = "LXBACKUP-";

// The stored backup folder; nullopt while none was chosen.
std::optional<std::filesystem::path> stored_backup_folder(const std::filesystem::path& program_directory);
// Stores it (replacing the file whole, so a stop never leaves half a line).
// A failure throws lx::RuntimeError.
void store_backup_folder(const std::filesystem::path& program_directory, const std::filesystem::path& folder);

struct BackupMade {
  std::filesystem::path folder;  // the new dated folder
  CopyList list;
};

// Makes a backup of the office under `backup_folder`, which must already be
// there: a disk that is not mounted must not get a folder of that name on the
// computer's own disk instead. Only reads the office's files. Any failure (no
// such folder, read-only, full) throws lx::RuntimeError saying why, and the
// half-made folder is removed.
BackupMade make_backup(const std::filesystem::path& program_directory, const std::filesystem::path& data_directory,
                       const std::filesystem::path& backup_folder, const ClockReading& now);

}  // namespace lx::data
