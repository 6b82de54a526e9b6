#pragma once
// Runs part of a test in a child process under limits the test process must
// not take on itself: a file-size limit (a disk that fills up), or without
// the administrator's right to write anywhere (so that a folder without write
// permission refuses writes even when the tests run as root).

#include <cstdint>
#include <functional>
#include <optional>

namespace lx::testing {

struct ChildLimits {
  std::optional<std::uint64_t> file_size_limit;  // bytes any one file may grow to
  bool without_override = false;                 // permissions apply to root too
};

// The child's exit status of `body` (its return value), 128 + the signal
// when it was killed, or -1 when it could not be started.
int run_in_child(const ChildLimits& limits, const std::function<int()>& body);

// Whether a folder without write permission refuses this process's writes
// once run_in_child drops the override (false where the system cannot).
bool permissions_can_be_enforced();

}  // namespace lx::testing
