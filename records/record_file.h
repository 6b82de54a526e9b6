#pragma once
// A fixed-record file: records of n bytes numbered from 1. A missing file is
// created empty; reading past the end gives zero bytes (a partly present last
// record is completed with zeros); every write is one whole record at its
// offset, and a write that cannot complete leaves the file as it was.
// Failures throw lx::RuntimeError naming the file and the reason. The file is
// opened as platform/office_files.h says: never through a link, and a file
// made takes the rights of its folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "records/field_codec.h"

namespace lx::data {

class RecordFile {
 public:
  // Record numbers above this are refused: the old run-time's limit, and far
  // beyond any file the suite keeps.
  static constexpr std::int64_t kMaxRecordNumber = 16'777'215;

  enum class Access {
    ReadWrite,  // created when missing
    ReadOnly,   // for a program that only reads: a missing file reads as empty and is not made
  };

  // Opens `path` as records of `record_length` bytes.
  RecordFile(std::filesystem::path path, std::size_t record_length, Access access = Access::ReadWrite);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Record k (from 1) as exactly record_length() bytes.
  RecordBytes read(std::int64_t record_number) const;
  // Records k to k + count - 1 in one read, as count * record_length() bytes
  // (what lies past the end is zero, as for read).
  RecordBytes read_records(std::int64_t first_record, std::int64_t count) const;
  // Writes record k; `bytes` must be exactly record_length() long. A file
  // opened ReadOnly refuses every write (lx::RuntimeError).
  void write(std::int64_t record_number, std::span<const std::uint8_t> bytes);
  // Writes records k, k+1, ... from `bytes` (whole records) in one write:
  // either all of them land or, when the disk refuses part, the file is put
  // back as it was before the error is thrown.
  void write_records(std::int64_t first_record, std::span<const std::uint8_t> bytes);

  // Records first_record to first_record + count - 1 as they are now, and the
  // file's length, so that a change made of several writes can be undone
  // when a later one fails (put_back).
  struct KeptRecords {
    std::int64_t first_record = 1;
    RecordBytes bytes;  // what was there; zeros past the end
    std::uint64_t size = 0;
  };
  KeptRecords keep(std::int64_t first_record, std::int64_t count) const;
  // The records and the length as `kept` holds them. Failures throw lx::RuntimeError.
  void put_back(const KeptRecords& kept);

  // Cuts the file after its first `record_count` records (a file no longer
  // than that stays as it is): takes back a record written after the end
  // whose counting the disk then refused. Failures throw lx::RuntimeError.
  void keep_only(std::int64_t record_count);

  std::size_t record_length() const { return record_length_; }
  const std::filesystem::path& path() const { return path_; }
  // The file's length in bytes now.
  std::uint64_t size_in_bytes() const;

 private:
  std::uint64_t offset_of(std::int64_t record_number) const;
  void write_whole(std::int64_t first_record, std::span<const std::uint8_t> bytes, const std::string& what);
  void close() noexcept;
  void refuse_unless_writable() const;

  std::filesystem::path path_;
  std::size_t record_length_ = 0;
  bool writable_ = true;
  int descriptor_ = -1;
};

}  // namespace lx::data
