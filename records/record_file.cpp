/*
 * Maps record numbers to byte offsets and moves whole records with positioned reads and writes.
 * Both write methods end in write_whole, which saves the old bytes and length first and restores
 * them if the system refuses part of the write. For a change made of several writes, the caller
 * takes keep before the first and calls put_back when a later one fails. A descriptor of -1 stands
 * for a missing file opened for reading: it reads as zeros and has length 0.
 */
#include "records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "records/file_error.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t read_at(int descriptor, std::uint8_t* buffer, std::size_t size, std::uint64_t offset,
                    const std::filesystem::path& path) {
  // One pread may return less than asked, so the loop goes on from what has arrived. The offset is
  // passed on each call, so reads do not depend on the descriptor's own position.
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(descriptor, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw_file_error("Cannot read", path, errno);
    }
    // End of the file. The rest of the buffer is left untouched, so callers fill it with zeros
    // beforehand.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// Writes all of `size` bytes at `offset`; on failure gives the errno and how
// much went out.
struct WriteResult {
  // Counts what went out even when the write failed, which tells write_whole whether there is
  // anything to undo.
  std::size_t written = 0;
  int error_number = 0;
};

WriteResult write_at(int descriptor, const std::uint8_t* buffer, std::size_t size, std::uint64_t offset) {
  WriteResult result;
  while (result.written < size) {
    const ssize_t put = ::pwrite(descriptor, buffer + result.written, size - result.written,
                                 static_cast<off_t>(offset + result.written));
    if (put < 0) {
      if (errno == EINTR) continue;
      result.error_number = errno;
      return result;
    }
    // A result of 0 sets no errno and would otherwise keep the loop running forever.
    if (put == 0) {
      result.error_number = ENOSPC;
      return result;
    }
    result.written += static_cast<std::size_t>(put);
  }
  return result;
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, std::size_t record_length, Access access)
    : path_(std::move(path)), record_length_(record_length), writable_(access == Access::ReadWrite) {
  // A length of 0 would put every record at offset 0 and make write_records divide by zero.
  if (record_length_ == 0) throw RuntimeError("Record length 0 for " + path_.string());
  if (writable_) {
    descriptor_ = files::open_to_write(path_);
    return;
  }
  // O_NONBLOCK keeps the open from waiting on a pipe nobody writes to, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. What was opened is then checked below.
  descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor_ < 0 && errno == ENOENT) return;  // reads as empty
  if (descriptor_ < 0) throw_file_error("Cannot open", path_, errno);
  struct stat info {};
  if (::fstat(descriptor_, &info) == 0 && !S_ISREG(info.st_mode)) {
    // Closed by hand, because the destructor does not run when the constructor throws.
    close();
    throw RuntimeError("Cannot open " + path_.string() + (S_ISDIR(info.st_mode) ? ": it is a folder" : ": it is not an ordinary file"));
  }
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      record_length_(other.record_length_),
      writable_(other.writable_),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this test, moving an object onto itself would close its own file.
  if (this != &other) {
    close();
    path_ = std::move(other.path_);
    record_length_ = other.record_length_;
    writable_ = other.writable_;
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

void RecordFile::close() noexcept {
  if (descriptor_ >= 0) ::close(descriptor_);
  // Forgetting the number matters, since the system may give it to another file once it is closed.
  descriptor_ = -1;
}

std::uint64_t RecordFile::offset_of(std::int64_t record_number) const {
  if (record_number < 1 || record_number > kMaxRecordNumber) {
    throw RuntimeError("Bad record number " + std::to_string(record_number) + " in " + path_.string());
  }
  // Record 1 starts at 0; record 23 of 86-byte records starts at 22 x 86 = 1892. The range test
  // above comes first, so the subtraction cannot go negative.
  return static_cast<std::uint64_t>(record_number - 1) * record_length_;
}

std::uint64_t RecordFile::size_in_bytes() const {
  if (descriptor_ < 0) return 0;
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) throw_file_error("Cannot read", path_, errno);
  return static_cast<std::uint64_t>(info.st_size);
}

RecordBytes RecordFile::read(std::int64_t record_number) const {
  // Worked out before the descriptor is looked at, so a bad record number throws even when the
  // file is missing.
  const std::uint64_t offset = offset_of(record_number);
  RecordBytes bytes(record_length_, 0);  // past the end stays zero
  if (descriptor_ < 0) return bytes;
  read_at(descriptor_, bytes.data(), bytes.size(), offset, path_);
  return bytes;
}

RecordBytes RecordFile::read_records(std::int64_t first_record, std::int64_t count) const {
  // Nothing asked for gives an empty result, and first_record is then not checked.
  if (count <= 0) return {};
  const std::uint64_t offset = offset_of(first_record);
  (void)offset_of(first_record + count - 1);  // the whole run must lie within the record numbers
  RecordBytes bytes(static_cast<std::size_t>(count) * record_length_, 0);
  if (descriptor_ < 0) return bytes;
  read_at(descriptor_, bytes.data(), bytes.size(), offset, path_);
  return bytes;
}

void RecordFile::write(std::int64_t record_number, std::span<const std::uint8_t> bytes) {
  if (bytes.size() != record_length_) {
    throw RuntimeError("Record of " + std::to_string(bytes.size()) + " bytes for " + path_.string() +
                       ", which holds records of " + std::to_string(record_length_));
  }
  write_whole(record_number, bytes, "Cannot write record " + std::to_string(record_number) + " of");
}

void RecordFile::refuse_unless_writable() const {
  if (!writable_) throw RuntimeError("Cannot write " + path_.string() + ": it was opened only to be read");
}

RecordFile::KeptRecords RecordFile::keep(std::int64_t first_record, std::int64_t count) const {
  // The length is kept too, because zeros past the end look the same as stored zeros.
  return {first_record, read_records(first_record, count), size_in_bytes()};
}

void RecordFile::put_back(const KeptRecords& kept) {
  refuse_unless_writable();
  const std::uint64_t offset = offset_of(kept.first_record);
  // With two records of 86 bytes in the file, keeping records 2 and 3 gives offset 86 and size
  // 172. Only the 86 bytes of record 2 are written back; record 3, if it was added since, is cut
  // off by the shortening below.
  if (offset < kept.size) {
    // Only what was there is written back, so this needs no new room on the disk.
    const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(kept.size - offset, kept.bytes.size()));
    const WriteResult result = write_at(descriptor_, kept.bytes.data(), present, offset);
    if (result.error_number != 0) throw_file_error("Cannot write", path_, result.error_number);
  }
  if (size_in_bytes() > kept.size && ::ftruncate(descriptor_, static_cast<off_t>(kept.size)) != 0) {
    throw_file_error("Cannot shorten", path_, errno);
  }
}

void RecordFile::keep_only(std::int64_t record_count) {
  refuse_unless_writable();
  // A negative count is taken as 0 and empties the file.
  const std::uint64_t kept = static_cast<std::uint64_t>(std::max<std::int64_t>(record_count, 0)) * record_length_;
  // ftruncate also lengthens, so without this return a shorter file would be filled up with zeros.
  if (size_in_bytes() <= kept) return;
  if (::ftruncate(descriptor_, static_cast<off_t>(kept)) != 0) throw_file_error("Cannot shorten", path_, errno);
}

void RecordFile::write_records(std::int64_t first_record, std::span<const std::uint8_t> bytes) {
  const std::size_t count = bytes.size() / record_length_;
  if (count == 0 || bytes.size() % record_length_ != 0) {
    throw RuntimeError(std::to_string(bytes.size()) + " bytes for " + path_.string() +
                       " are not whole records of " + std::to_string(record_length_));
  }
  // Three records from 21 on end at 23. Only the last number is checked here; write_whole checks
  // the first.
  const std::int64_t last_record = first_record + static_cast<std::int64_t>(count) - 1;
  (void)offset_of(last_record);  // the whole run must lie within the record numbers
  write_whole(first_record, bytes,
              "Cannot write records " + std::to_string(first_record) + " to " + std::to_string(last_record) + " of");
}

void RecordFile::write_whole(std::int64_t first_record, std::span<const std::uint8_t> bytes,
                             const std::string& what) {
  refuse_unless_writable();
  // Everything that can fail without touching the file comes before the write: the right to write,
  // the record number, the length and the old bytes. If one of these throws, there is nothing to
  // undo.
  const std::uint64_t offset = offset_of(first_record);
  // What was there, so that a write the disk cannot complete is undone.
  const std::uint64_t old_size = size_in_bytes();
  RecordBytes old_bytes(bytes.size(), 0);
  // Shorter than the buffer when the run reaches past the end; only this much is restored later.
  const std::size_t old_present = read_at(descriptor_, old_bytes.data(), old_bytes.size(), offset, path_);

  // The errno is held in the result, so the calls that undo the write cannot replace it before it
  // is reported.
  const WriteResult result = write_at(descriptor_, bytes.data(), bytes.size(), offset);
  if (result.error_number == 0) return;

  if (result.written > 0) {
    if (old_present > 0) {
      // Best effort: these bytes were already allocated, so rewriting them needs no space.
      (void)write_at(descriptor_, old_bytes.data(), old_present, offset);
    }
    // Cuts off what the failed write added. If record 3 of 86 bytes breaks off after 40 in a file
    // of 172, no old bytes were present and the file goes from 212 back to 172.
    if (offset + bytes.size() > old_size) {
      if (::ftruncate(descriptor_, static_cast<off_t>(old_size)) != 0) {
        // The write error reported below is what the operator needs to see.
      }
    }
  }
  throw_file_error(what, path_, result.error_number);
}

}  // namespace lx::data
