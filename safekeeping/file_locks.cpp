/*
 * Fills in one lock request and passes it to the kernel, either to set it at once or to ask
 * whether it would conflict.
 */
#include "safekeeping/file_locks.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/runtime_error.h"

namespace lx::data {

struct flock lock_range(short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  lock.l_pid = 0;  // required for open-file-description locks
  return lock;
}

bool try_lock_range(int descriptor, short type, off_t start, off_t length, const std::filesystem::path& path) {
  struct flock lock = lock_range(type, start, length);
  for (;;) {
    if (::fcntl(descriptor, F_OFD_SETLK, &lock) == 0) return true;
    if (errno == EINTR) continue;
    // Either code may report a conflicting lock, so both mean "held", not failure.
    if (errno == EAGAIN || errno == EACCES) return false;
    throw RuntimeError("Cannot lock " + path.string() + ": " + std::strerror(errno) +
                       " (the data directory's file system must support file locks)");
  }
}

bool range_locked_elsewhere(int descriptor, off_t start, off_t length, bool when_unknown) {
  // Probes as a writer, since a write lock conflicts with read and write locks alike; a read probe
  // would miss other readers.
  struct flock lock = lock_range(F_WRLCK, start, length);
  if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0) return when_unknown;
  // The kernel overwrites the request with a conflicting lock, or sets its type to F_UNLCK when
  // nothing conflicts.
  return lock.l_type != F_UNLCK;
}

}  // namespace lx::data
