#pragma once
// Where the data files live. Record 1 of "LXDRIVE.DAT" names a drive letter
// and a backslash path; on this host drive X is the folder $LX_DRIVE_X when
// that setting is set, else <program directory>/X, and the path's folders are
// found under it without regard to case (as DOS did), created when missing.

#include <filesystem>
#include <string>
#include <string_view>

#include "records/data_location.h"
#include "platform/terminal/program_paths.h"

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
  FolderMissing,  // a folder of the path is not there (only when folders are looked for, not made)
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

// What a resolution needs to know besides the record: the program directory
// and the suite's settings (LX_DRIVE_X).
struct LocationContext {
  std::filesystem::path program_directory;
  terminal::Environment setting;
};

enum class MissingFolders {
  Make,    // what the section programs do: every folder of the path is made when missing
  Report,  // for readers that must change nothing: a missing folder gives FolderMissing
};

// Reads and resolves as resolve_data_directory, making the missing folders
// or only reporting them.
DataLocationResult resolve_data_directory(Host& host, MissingFolders missing);

// The same resolution without a host. With MissingFolders::Report nothing is
// made on disk; `directory` then still names the folder the setup leads to.
DataLocationResult resolve_location(const LocationContext& context, const DataLocation& location,
                                    MissingFolders missing);

// `name` in `directory`: an existing file whose name matches without regard to
// case, else `name` as given.
std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view name);

}  // namespace lx::data
