#pragma once
// A real program of the suite started on a pseudo-terminal of its own, for
// the benchmarks that time what it answers or watch it wait: keys typed into
// it, its screen bytes read until a marker comes or it falls quiet.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/support/bench_office.h"

namespace lx::bench {

// The folder of the suite's programs: the benchmarks are built beside them.
inline std::filesystem::path programs_folder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// A fresh program directory for the programs started here, with its data
// location set up; `name` and the process make it this run's own.
inline std::filesystem::path scratch_office(std::string_view name) {
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  write_ledgers_location(home);
  return home;
}

class Program {
 public:
  Program(const std::filesystem::path& executable, const std::filesystem::path& home) {
    // Close-on-exec: the program must not hold its own terminal's other end,
    // or it would outlive a benchmark that is stopped.
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ::grantpt(controller_);
    ::unlockpt(controller_);
    const std::string terminal_name = ::ptsname(controller_);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ::ioctl(controller_, TIOCSWINSZ, &size);
    child_ = ::fork();
    if (child_ == 0) {
      ::setsid();
      const int terminal = ::open(terminal_name.c_str(), O_RDWR);
      ::ioctl(terminal, TIOCSCTTY, 0);
      ::dup2(terminal, 0);
      ::dup2(terminal, 1);
      ::dup2(terminal, 2);
      ::setenv("LX_HOME", home.c_str(), 1);
      ::setenv("LX_DRIVE_C", (home / "C").c_str(), 1);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LX_SOUND", "off", 1);
      ::execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Program() {
    ::kill(child_, SIGTERM);
    drain(50);
    ::waitpid(child_, nullptr, 0);
    ::close(controller_);
  }
  pid_t pid() const { return child_; }
  // Every screen byte read from the program so far.
  std::size_t bytes_read() const { return bytes_read_; }
  void type(const std::string& bytes) const {
    if (::write(controller_, bytes.data(), bytes.size()) < 0) std::perror("write");
  }
  // Reads the screen bytes until `marker` has come (true) or `limit_ms` passed.
  bool wait_for(const std::string& marker, int limit_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
      if (seen_.find(marker) != std::string::npos) {
        seen_.clear();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      read_some(static_cast<int>(left));
    }
  }
  // Reads until the screen has been quiet for `quiet_ms`, or for a second at
  // most: the menu's idle display may never be quiet that long.
  void drain(int quiet_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline && read_some(quiet_ms)) {
    }
    seen_.clear();
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd entry{controller_, POLLIN, 0};
    if (::poll(&entry, 1, timeout_ms) <= 0) return false;
    char buffer[8192];
    const ssize_t got = ::read(controller_, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen_.append(buffer, static_cast<std::size_t>(got));
    bytes_read_ += static_cast<std::size_t>(got);
    if (seen_.size() > (1u << 20)) seen_.erase(0, seen_.size() - 4096);
    return true;
  }
  int controller_ = -1;
  pid_t child_ = -1;
  std::string seen_;
  std::size_t bytes_read_ = 0;
};

}  // namespace lx::bench
