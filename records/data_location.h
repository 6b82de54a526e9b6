#pragma once
// "LXDRIVE.DAT" in the program directory: record 1 holds the data drive letter
// and the data path. The section programs read it with 64-byte records; the
// setup reads and writes it with 72-byte records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "records/field_codec.h"
#include "records/record_file.h"

namespace lx::data {

inline constexpr std::string_view kLocationFileName = "LXDRIVE.DAT";

struct DataLocation {
  static constexpr std::size_t kSectionRecordLength = 64;
  static constexpr std::size_t kSetupRecordLength = 72;
  static constexpr std::size_t kDriveOffset = 0;
  static constexpr std::size_t kPathOffset = 1;
  static constexpr std::size_t kPathWidth = 35;
  static constexpr std::size_t kReservedOffset = 36;
  static constexpr std::size_t kReservedWidth = 36;

  // Texts as stored: the drive is its one byte (code 0 in a record never
  // written), the path all 35 bytes with their trailing blanks. Encoding pads
  // or cuts them to their widths.
  std::string data_drive;
  std::string data_path;
  // Bytes 36 to 71, written back as read; a 64-byte read has zeros in the
  // last eight.
  std::array<std::uint8_t, kReservedWidth> reserved{};

  // From a 64- or 72-byte record (anything else throws lx::RuntimeError).
  static DataLocation decode(std::span<const std::uint8_t> bytes);
  // Always the full 72 bytes.
  RecordBytes encode() const;
};

// The data location file opened with the given record length: 64 bytes for
// the section programs, which only read it (a missing file reads as never
// written and is not made), 72 for the setup, which writes it.
class LocationFile {
 public:
  LocationFile(const std::filesystem::path& program_directory, std::size_t record_length);
  DataLocation read() const;  // record 1
  // Writes record 1 (the first record_length() bytes of the encoding).
  void write(const DataLocation& location);
  const RecordFile& records() const { return file_; }

 private:
  RecordFile file_;
};

}  // namespace lx::data
