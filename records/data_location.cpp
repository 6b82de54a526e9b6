/*
 * Converts record 1 of the location file to a DataLocation and back. LocationFile::read passes the
 * stored bytes through decode, which takes either record length, while write cuts the 72 bytes
 * from encode to the length the file was opened with. That length, fixed in the constructor, also
 * decides whether the file is opened for writing.
 */
#include "records/data_location.h"

#include <algorithm>

#include "records/data_directory.h"
#include "platform/runtime_error.h"

namespace lx::data {

DataLocation DataLocation::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSectionRecordLength && bytes.size() != kSetupRecordLength) {
    throw RuntimeError("Data location record of " + std::to_string(bytes.size()) + " bytes");
  }
  DataLocation location;
  location.data_drive = get_text(bytes, kDriveOffset, 1);
  location.data_path = get_text(bytes, kPathOffset, kPathWidth);
  // What remains is 72 - 36 = 36 bytes or 64 - 36 = 28; the size check above keeps both within the
  // array.
  const auto reserved_present = bytes.subspan(kReservedOffset);
  std::copy(reserved_present.begin(), reserved_present.end(), location.reserved.begin());
  return location;
}

RecordBytes DataLocation::encode() const {
  RecordBytes bytes(kSetupRecordLength, 0);
  // An empty drive is stored as a blank, but a decoded zero byte is a one-character text and stays
  // zero.
  put_text(bytes, kDriveOffset, 1, data_drive);
  put_text(bytes, kPathOffset, kPathWidth, data_path);
  std::copy(reserved.begin(), reserved.end(), bytes.begin() + kReservedOffset);
  return bytes;
}

LocationFile::LocationFile(const std::filesystem::path& program_directory, std::size_t record_length)
    : file_(data_file_path(program_directory, kLocationFileName), record_length,
            record_length == DataLocation::kSetupRecordLength ? RecordFile::Access::ReadWrite
                                                              : RecordFile::Access::ReadOnly) {
  if (record_length != DataLocation::kSectionRecordLength && record_length != DataLocation::kSetupRecordLength) {
    throw RuntimeError("Data location file opened with " + std::to_string(record_length) + "-byte records");
  }
}

DataLocation LocationFile::read() const { return DataLocation::decode(file_.read(1)); }

void LocationFile::write(const DataLocation& location) {
  const RecordBytes bytes = location.encode();
  file_.write(1, std::span(bytes).first(file_.record_length()));
}

}  // namespace lx::data
