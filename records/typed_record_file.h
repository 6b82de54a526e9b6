#pragma once
// A fixed-record file read and written as records of one kind: `Record` gives
// its length (`kLength`) and turns its bytes into fields and back (`decode`,
// `encode`).

#include <filesystem>
#include <span>
#include <vector>

#include "records/record_file.h"

namespace lx::data {

template <class Record>
class TypedRecordFile {
 public:
  // Opens the file at `file_path` (created when missing, unless ReadOnly).
  explicit TypedRecordFile(const std::filesystem::path& file_path,
                           RecordFile::Access access = RecordFile::Access::ReadWrite)
      : file_(file_path, Record::kLength, access) {}
  Record read(int record_number) const { return Record::decode(file_.read(record_number)); }
  // Records 1 to `count` read in one go (zero records past the end, as read gives them).
  std::vector<Record> read_first(int count) const {
    std::vector<Record> records;
    if (count <= 0) return records;
    const RecordBytes bytes = file_.read_records(1, count);
    records.reserve(static_cast<std::size_t>(count));
    for (std::size_t at = 0; at < bytes.size(); at += Record::kLength) {
      records.push_back(Record::decode(std::span(bytes).subspan(at, Record::kLength)));
    }
    return records;
  }
  void write(int record_number, const Record& record) { file_.write(record_number, record.encode()); }
  void keep_only(int record_count) { file_.keep_only(record_count); }
  // Records first_record, first_record + 1, ... as one write that lands whole
  // or leaves the file as it was (RecordFile::write_records).
  void write_all(int first_record, std::span<const Record> records) {
    RecordBytes bytes;
    bytes.reserve(records.size() * Record::kLength);
    for (const Record& record : records) {
      const RecordBytes one = record.encode();
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    file_.write_records(first_record, bytes);
  }
  // The same for records already encoded, one after another in `bytes`.
  void write_records(int first_record, std::span<const std::uint8_t> bytes) { file_.write_records(first_record, bytes); }
  RecordFile::KeptRecords keep(int first_record, int count) const { return file_.keep(first_record, count); }
  void put_back(const RecordFile::KeptRecords& kept) { file_.put_back(kept); }
  const RecordFile& records() const { return file_; }

 private:
  RecordFile file_;
};

}  // namespace lx::data
