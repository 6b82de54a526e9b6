#pragma once
// SIGPIPE held back while an object of this class lives, so that a write to
// a printer whose reader went away fails with EPIPE instead of ending the
// program with the terminal still raw. Held once for a run of writes (a
// command's page), not once per write; a SIGPIPE raised meanwhile is taken
// before the signal mask is put back, so it never arrives later.

#include <signal.h>

namespace lx::terminal {

class PipeSignalHold {
 public:
  PipeSignalHold();
  ~PipeSignalHold();
  PipeSignalHold(const PipeSignalHold&) = delete;
  PipeSignalHold& operator=(const PipeSignalHold&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace lx::terminal
