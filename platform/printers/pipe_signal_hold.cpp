/*
 * Blocks SIGPIPE for the calling thread, and on destruction drains pending ones without waiting.
 */
#include "platform/printers/pipe_signal_hold.h"

#include <pthread.h>

#include <ctime>

namespace lx::terminal {
namespace {

sigset_t pipe_signal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

}  // namespace

PipeSignalHold::PipeSignalHold() {
  const sigset_t held = pipe_signal();
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

PipeSignalHold::~PipeSignalHold() {
  const sigset_t held = pipe_signal();
  const timespec no_wait{};
  while (sigtimedwait(&held, nullptr, &no_wait) > 0) {
  }
  // Restoring the saved mask, not unblocking, keeps SIGPIPE blocked where it already was.
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace lx::terminal
