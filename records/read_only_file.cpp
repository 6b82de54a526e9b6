/*
 * Opens a file for reading and sorts the outcome into open, missing or unreadable without throwing
 * for a file that fails to open. The constructor keeps the descriptor only for a regular file; the
 * other outcomes leave it at -1, which read answers with zero bytes. Record reads are turned into
 * byte offsets and go through read, where a refused read is noted in read_failed_.
 */
#include "records/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace lx::data {
namespace {

int open_for_reading(const std::filesystem::path& path) {
  // Non-blocking, so that a pipe put where a data file should be cannot hang
  // the reader; no access-time update where the file is ours.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  int descriptor = ::open(path.c_str(), flags | O_NOATIME);
  // Linux allows O_NOATIME only to the file's owner or a privileged process and answers others
  // with EPERM, so the open is tried again without it. On failure errno is that of the last
  // attempt, which the constructor examines.
  if (descriptor < 0 && errno == EPERM) descriptor = ::open(path.c_str(), flags);
  return descriptor;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(std::filesystem::path path) : path_(std::move(path)) {
  descriptor_ = open_for_reading(path_);
  if (descriptor_ < 0) {
    if (errno == ENOENT) {
      state_ = State::Missing;
    } else {
      state_ = State::Unreadable;
      problem_ = path_.string() + " cannot be read: " + std::strerror(errno);
    }
    return;
  }
  // Opening also succeeds for folders, pipes and devices, so the kind is checked on the open
  // descriptor, where a change of the path cannot affect the answer.
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) {
    state_ = State::Unreadable;
    problem_ = path_.string() + " cannot be read: " + std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    state_ = State::Unreadable;
    problem_ = path_.string() + " is a folder, not a data file";
  } else if (!S_ISREG(info.st_mode)) {
    state_ = State::Unreadable;
    problem_ = path_.string() + " is not an ordinary file";
  } else {
    state_ = State::Open;
    size_ = static_cast<std::uint64_t>(info.st_size);
    return;
  }
  // Reached only by the refusals above, since an accepted file has already returned.
  close();
}

ReadOnlyFile::~ReadOnlyFile() { close(); }

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : path_(std::move(other.path_)),
      state_(other.state_),
      problem_(std::move(other.problem_)),
      size_(other.size_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      read_failed_(other.read_failed_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    close();
    // The old descriptor is closed before it is overwritten, and the source is left with -1 so
    // that its destructor cannot close the one taken over.
    path_ = std::move(other.path_);
    state_ = other.state_;
    problem_ = std::move(other.problem_);
    size_ = other.size_;
    descriptor_ = std::exchange(other.descriptor_, -1);
    read_failed_ = other.read_failed_;
  }
  return *this;
}

void ReadOnlyFile::close() noexcept {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

RecordBytes ReadOnlyFile::read(std::uint64_t offset, std::size_t length) const {
  RecordBytes bytes(length, 0);
  if (descriptor_ < 0 || offset >= size_) return bytes;
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = ::pread(descriptor_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Bytes already read are cleared too, so a caller gets no half-read record. The flag stays
      // set through later successful reads.
      read_failed_ = true;
      std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
      break;
    }
    // The file ended before the requested length; the rest stays zero.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

RecordBytes ReadOnlyFile::record(std::uint64_t number, std::size_t length) const {
  // The upper bound keeps the multiplication below from wrapping round to a wrong offset. Record 3
  // of 86 bytes starts at 172.
  if (number < 1 || number > (UINT64_MAX / length)) return RecordBytes(length, 0);
  return read((number - 1) * length, length);
}

}  // namespace lx::data
