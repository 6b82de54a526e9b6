#pragma once
// The terminal's file descriptor: reading what is typed, waiting for it,
// writing a frame, and asking the window's size.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"

namespace lx::terminal {

// The terminal is gone (its other end closed, the descriptor no longer
// valid): the program ends as on a hangup, with its files closed.
class TerminalGone : public RuntimeError {
 public:
  TerminalGone() : RuntimeError("The terminal has gone away") {}
};

struct WindowSize {
  int columns = 0;
  int rows = 0;
};

class TerminalDevice {
 public:
  // The controlling terminal (/dev/tty), else standard input when it is a
  // terminal; throws lx::RuntimeError when there is none.
  static TerminalDevice open_controlling();
  // A descriptor that is already open; closed at the end when `owned`.
  TerminalDevice(int fd, bool owned);
  ~TerminalDevice();
  TerminalDevice(TerminalDevice&& other) noexcept;
  TerminalDevice& operator=(TerminalDevice&&) = delete;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  int fd() const { return fd_; }
  // Writes everything (retrying short writes); false when the terminal refuses.
  bool write_all(std::string_view bytes) const;
  // True when bytes are waiting, after waiting up to `timeout_ms` for them
  // (-1: as long as it takes). A byte on `wake_fd` (when given) ends the wait
  // early and is taken. Throws TerminalGone when the terminal has hung up with
  // nothing left to read.
  bool wait_readable(int timeout_ms, int wake_fd = -1) const;
  // Whatever bytes are waiting (the raw mode makes read() return at once);
  // called only after wait_readable() said so. Throws TerminalGone when
  // nothing can be read any more (end of file, EIO).
  std::string read_available() const;
  // The window's size, when the terminal tells it.
  std::optional<WindowSize> size() const;

 private:
  void wait_writable() const;
  int fd_;
  bool owned_;
};

}  // namespace lx::terminal
