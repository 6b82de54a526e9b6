/*
 * Remembers the operator's backup folder in a one-line file and makes dated backups under it.
 * make_backup checks the folder before anything is written, gathers the list of sources, and
 * leaves the copying to make_copy_folder. The two halves meet only in the caller, which passes the
 * folder in.
 */
#include "safekeeping/backup_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "records/data_directory.h"
#include "records/data_location.h"
#include "records/file_error.h"
#include "safekeeping/snapshots.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestSetting = 4096;

}  // namespace

// A file that cannot be opened, a first line over 4096 bytes and a line of blanks all count as
// none chosen. Blanks inside the path are kept.
std::optional<fs::path> stored_backup_folder(const fs::path& program_directory) {
  std::ifstream in(program_directory / kBackupSettingName, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (line.size() > kLongestSetting) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  if (line.empty()) return std::nullopt;
  return fs::path(line);
}

void store_backup_folder(const fs::path& program_directory, const fs::path& folder) {
  files::replace_file(program_directory / kBackupSettingName, folder.string() + "\n");
}

BackupMade make_backup(const fs::path& program_directory, const fs::path& data_directory,
                       const fs::path& backup_folder, const ClockReading& now) {
  std::error_code error;
  // With the error code a failed look-up does not throw here; it counts as not there and gets the
  // message below.
  const fs::file_status status = fs::status(backup_folder, error);
  if (!fs::exists(status)) {
    throw RuntimeError("The backup folder " + backup_folder.string() +
                       " is not there. Is the disk in its drive, or the share connected?");
  }
  if (!fs::is_directory(status)) throw RuntimeError("The backup path " + backup_folder.string() + " is not a folder.");

  // The location record comes from the program directory, the other files from the data directory.
  std::vector<CopySource> sources{{std::string(kLocationFileName), data_file_path(program_directory, kLocationFileName)}};
  for (const CopySource& source : office_files_to_copy(data_directory)) sources.push_back(source);
  const fs::path folder = unused_folder(backup_folder, std::string(kBackupFolderPrefix) + stamp_of(now));
  CopyList list = make_copy_folder(folder, sources, taken_text(now), "backup");
  return {folder, std::move(list)};
}

}  // namespace lx::data
