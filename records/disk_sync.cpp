/*
 * Flushes a file or a folder with fsync on a descriptor opened just for that, repeating the call
 * when a signal interrupts it. A file that cannot be flushed throws; a folder is given up quietly.
 */
#include "records/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "records/file_error.h"

namespace lx::data {

void sync_to_disk(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw_file_error("Cannot open", path, errno);
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // Kept before close, which may change errno.
    const int error_number = errno;
    ::close(fd);
    throw_file_error("Cannot write", path, error_number);
  }
  ::close(fd);
}

void try_sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace lx::data
