#pragma once
// A data file opened for reading only: never created, never written, its
// access time left alone where the system allows. For the tools that show
// and check the office's files, which must change nothing, whatever a file
// holds and however long it is.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "records/field_codec.h"

namespace lx::data {

class ReadOnlyFile {
 public:
  enum class State {
    Open,
    Missing,     // no such file: it reads as empty, as the programs would create it
    Unreadable,  // there, but it cannot be read (permissions, a folder, a device)
  };

  explicit ReadOnlyFile(std::filesystem::path path);
  ~ReadOnlyFile();
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  State state() const { return state_; }
  bool open() const { return state_ == State::Open; }
  // Why it is Unreadable, for the operator (UTF-8).
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }
  // The length when it was opened; 0 unless Open.
  std::uint64_t size() const { return size_; }

  // `length` bytes from `offset`; past the end (or when not Open) zero bytes.
  // A read the system refuses gives zero bytes too and sets read_failed().
  RecordBytes read(std::uint64_t offset, std::size_t length) const;
  // Record `number` (from 1) of records of `length` bytes.
  RecordBytes record(std::uint64_t number, std::size_t length) const;
  bool read_failed() const { return read_failed_; }

 private:
  void close() noexcept;
  std::filesystem::path path_;
  State state_ = State::Missing;
  std::string problem_;
  std::uint64_t size_ = 0;
  int descriptor_ = -1;
  mutable bool read_failed_ = false;
};

// Whole records a file of `size` bytes holds, and the bytes of a partial
// record after them.
inline std::uint64_t whole_records(std::uint64_t size, std::size_t length) { return size / length; }
inline std::uint64_t partial_record_bytes(std::uint64_t size, std::size_t length) { return size % length; }

}  // namespace lx::data
