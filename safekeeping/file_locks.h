#pragma once
// Open-file-description locks, as the office's lock and the pending entry
// files take them: the kernel drops them when the program ends in any way
// (exit, exec, crash, kill -9), so a lock is never left behind.

#include <fcntl.h>

#include <filesystem>

namespace lx::data {

// The range from `start`, `length` bytes long (0: to the end of the file).
struct flock lock_range(short type, off_t start, off_t length);

// Sets the lock without waiting; false while another program holds a
// conflicting one. A file system without locks throws lx::RuntimeError
// naming `path`.
bool try_lock_range(int descriptor, short type, off_t start, off_t length, const std::filesystem::path& path);

// Whether another open file description holds a lock on the range;
// `when_unknown` when the system cannot tell.
bool range_locked_elsewhere(int descriptor, off_t start, off_t length, bool when_unknown);

}  // namespace lx::data
