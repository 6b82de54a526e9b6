#include "platform/terminal/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime_error.h"
#include "platform/terminal/program_help.h"
#include "platform/terminal/program_paths.h"

namespace lx::terminal {

TerminalDevice TerminalDevice::open_controlling() {
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) return TerminalDevice(fd, true);
  const int tty_errno = errno;
  if (::isatty(STDIN_FILENO)) {
    const int copy = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy >= 0) return TerminalDevice(copy, true);
  }
  throw RuntimeError(std::string("No terminal to run on (/dev/tty: ") + std::strerror(tty_errno) + "). " +
                     how_to_run(running_executable().filename().string()));
}

TerminalDevice::TerminalDevice(int fd, bool owned) : fd_(fd), owned_(owned) {}

TerminalDevice::TerminalDevice(TerminalDevice&& other) noexcept : fd_(other.fd_), owned_(other.owned_) {
  other.fd_ = -1;
  other.owned_ = false;
}

TerminalDevice::~TerminalDevice() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

bool TerminalDevice::write_all(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        wait_writable();
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void TerminalDevice::wait_writable() const {
  pollfd entry{fd_, POLLOUT, 0};
  ::poll(&entry, 1, 100);
}

bool TerminalDevice::wait_readable(int timeout_ms, int wake_fd) const {
  pollfd entries[2] = {{fd_, POLLIN, 0}, {wake_fd, POLLIN, 0}};
  const int ready = ::poll(entries, wake_fd >= 0 ? 2 : 1, timeout_ms);
  if (ready <= 0) return false;  // timeout, or a signal (resize, continue) to be looked at
  if (wake_fd >= 0 && (entries[1].revents & POLLIN) != 0) {
    char drained[64];
    while (::read(wake_fd, drained, sizeof drained) > 0) {
    }
  }
  const pollfd& entry = entries[0];
  if (entry.revents == 0) return false;  // only the wake: a signal to be looked at
  if ((entry.revents & POLLNVAL) != 0) throw TerminalGone();
  // A hung-up terminal may still hold typed bytes: they are read first, and
  // the read that finds nothing more ends the program.
  if ((entry.revents & POLLIN) == 0) throw TerminalGone();
  return true;
}

std::string TerminalDevice::read_available() const {
  std::string bytes;
  char buffer[512];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (got < 0) {
      // EIO: the terminal's other end has closed.
      if (bytes.empty()) throw TerminalGone();
      break;
    }
    if (got == 0) {
      // Raw mode makes read() return at once, so nothing after poll() said
      // there was input means the other end has gone; going round again
      // would spin for ever.
      if (bytes.empty()) throw TerminalGone();
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < sizeof buffer) break;
  }
  return bytes;
}

std::optional<WindowSize> TerminalDevice::size() const {
  winsize size{};
  if (::ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return std::nullopt;
  return WindowSize{size.ws_col, size.ws_row};
}

}  // namespace lx::terminal
