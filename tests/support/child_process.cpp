/*
 * Forks a child, puts the requested limits on it, runs the body there and turns the way it ended
 * into one number. The limits are set after the fork and before the body, so the parent keeps its
 * own rights and file sizes. The permission probe takes the same path, trying a write in a
 * read-only folder.
 */
#include "tests/support/child_process.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <filesystem>

namespace lx::testing {
namespace {

bool drop_override() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  // All three bits lie below 32, so only the first of the two data words has to change.
  const std::uint32_t rights = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);
  data[0].effective &= ~rights;
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

int run_in_child(const ChildLimits& limits, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    int status = 99;
    try {
      // Statuses 96, 97 and 98 stand for a body that threw, a size limit not set and rights not
      // dropped; a body returning one of these could not be told apart.
      if (limits.without_override && !drop_override()) ::_exit(98);
      if (limits.file_size_limit) {
        // A write past the limit then fails with EFBIG instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*limits.file_size_limit, *limits.file_size_limit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(97);
      }
      status = body();
    } catch (...) {
      status = 96;
    }
    ::_exit(status);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  // A child killed by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

bool permissions_can_be_enforced() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lx-permission-probe-" + std::to_string(::getpid()));
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // Only a refused mkdir gives 0; a folder that was made gives 1, and rights that could not be
  // dropped give 98, so both count as not enforceable.
  const int refused = run_in_child({std::nullopt, true}, [&folder] {
    return ::mkdir((folder / "x").c_str(), 0755) == 0 ? 1 : 0;
  });
  ::chmod(folder.c_str(), 0755);
  std::filesystem::remove_all(folder);
  return refused == 0;
}

}  // namespace lx::testing
