#pragma once
// The office every benchmark starts from: LXDRIVE.DAT in the program
// directory naming drive C, path LEDGERS, and that folder made.

#include <filesystem>

#include "datafiles/data_location.h"

namespace lx::bench {

// Gives the data directory, `home`/C/LEDGERS (drive C is `home`/C).
inline std::filesystem::path write_ledgers_location(const std::filesystem::path& home) {
  const std::filesystem::path directory = home / "C" / "LEDGERS";
  std::filesystem::create_directories(directory);
  data::DataLocation location;
  location.data_drive = "C";
  location.data_path = "LEDGERS";
  data::LocationFile(home, data::DataLocation::kSetupRecordLength).write(location);
  return directory;
}

}  // namespace lx::bench
