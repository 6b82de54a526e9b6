#pragma once
// Where the data files live. Record 1 of "LXDRIVE.DAT" names a drive letter
// and a backslash path; on this host drive X is the folder $LX_DRIVE_X when
// that setting is set, else <program directory>/X, and the path's folders are
// found under it without regard to case (as DOS did), created when missing.

#include <filesystem>
#include <string>
#include <string_view>

#include "datafiles/data_location.h"

namespace lx {
class Host;
}

namespace lx::data {

enum class LocationStatus {
  Ready,
  NeverWritten,   // record 1 was never written by the setup
  BlankDrive,     // no drive letter
  UnusableDrive,  // the drive is not a letter
  EmptyPath,      // no folder below the drive
  UnusablePath,   // ".", "..", "/" or a zero byte in the path: it would leave the drive
  DriveMissing,   // the folder a $LX_DRIVE_X setting names does not exist
  CannotCreate,   // a folder of the path could not be made or is not a folder
};

struct DataLocationResult {
  LocationStatus status = LocationStatus::NeverWritten;
  std::filesystem::path directory;  // the host folder, when Ready
  std::string dos_text;             // "C:\LEDGERS": drive, ":\", path, cut before its first blank
  std::string problem;              // for the operator (UTF-8), when not Ready
  bool ready() const { return status == LocationStatus::Ready; }
};

// Reads record 1 of LXDRIVE.DAT in the program directory (64-byte records) and
// resolves it. A location file that cannot be opened throws lx::RuntimeError.
DataLocationResult resolve_data_directory(Host& host);
// Resolves a data location already read.
DataLocationResult resolve_location(Host& host, const DataLocation& location);

// `name` in `directory`: an existing file whose name matches without regard to
// case, else `name` as given.
std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view name);

}  // namespace lx::data
