#pragma once
// A pseudo-terminal of 80 x 25 for the benchmarks that run a host in their
// own process: what the host draws is read and dropped, as a terminal would
// show it; keys are typed into it.

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace lx::bench {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    terminal_ = ::open(::ptsname(controller_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0) throw std::runtime_error("no pseudo-terminal");
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ::ioctl(controller_, TIOCSWINSZ, &size);
    drain_ = std::thread([this] {
      char buffer[4096];
      while (!done_) {
        pollfd entry{controller_, POLLIN, 0};
        if (::poll(&entry, 1, 50) > 0 && ::read(controller_, buffer, sizeof buffer) <= 0) break;
      }
    });
  }
  ~PseudoTerminal() {
    done_ = true;
    drain_.join();
    ::close(terminal_);
    ::close(controller_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  void type(std::string_view keys) {
    if (::write(controller_, keys.data(), keys.size()) < 0) throw std::runtime_error("cannot type");
  }
  // The terminal's end that a host draws on and reads its keys from.
  int terminal() const { return terminal_; }

 private:
  int controller_ = -1;
  int terminal_ = -1;
  std::atomic<bool> done_{false};
  std::thread drain_;
};

}  // namespace lx::bench
