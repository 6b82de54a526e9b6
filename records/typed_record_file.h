#pragma once
// A fixed-record file read and written as records of one kind: `Record` gives
// its length (`kLength`) and turns its bytes into fields and back (`decode`,
// `encode`).

#include <filesystem>

#include "records/record_file.h"

namespace lx::data {

template <class Record>
class TypedRecordFile {
 public:
  // Opens (creating when missing) the file at `file_path`.
  explicit TypedRecordFile(const std::filesystem::path& file_path) : file_(file_path, Record::kLength) {}
  Record read(int record_number) const { return Record::decode(file_.read(record_number)); }
  void write(int record_number, const Record& record) { file_.write(record_number, record.encode()); }
  void keep_only(int record_count) { file_.keep_only(record_count); }
  const RecordFile& records() const { return file_; }

 private:
  RecordFile file_;
};

}  // namespace lx::data
