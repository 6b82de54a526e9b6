#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace lx::terminal {
namespace {

constexpr std::array<int, 9> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                               SIGBUS, SIGFPE,  SIGILL, SIGABRT};
constexpr std::array<int, 5> kOtherSignals = {SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE, SIGXFSZ};

// The one piece of process-wide state of the suite: a signal handler gets no
// argument, so the saved terminal modes it must put back have to be reachable
// from a file-static object. It is written only while the handlers are not yet
// (or no longer) installed; the handlers only read it, apart from the flags.
struct GuardState {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t taken_back = 0;
  // A byte is written here on a resize or a continue, so that a wait for the
  // keyboard wakes even when the signal came just before the wait began.
  int wake_read = -1;
  int wake_write = -1;
  bool installed = false;  // guard_terminal has put its handlers in place (only the guard reads it)
  int fd = -1;
  termios cooked{};
  termios raw{};
  std::array<struct sigaction, 65> previous{};  // indexed by signal number
};
GuardState guard_state;  // NOLINT: see GuardState

void write_raw(std::string_view bytes) {
  // Only write() here: it is safe inside a signal handler.
  while (!bytes.empty()) {
    const ssize_t written = ::write(guard_state.fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void wake_the_wait() {
  const char byte = 1;
  if (guard_state.wake_write >= 0) (void)!::write(guard_state.wake_write, &byte, 1);  // a full pipe wakes as well
}

void give_back_from_handler() {
  write_raw(kGiveBackSequence);
  ::tcsetattr(guard_state.fd, TCSANOW, &guard_state.cooked);
}

void install(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal_number, &action, nullptr);
}

void on_ending_signal(int signal_number) {
  const int saved_errno = errno;
  if (guard_state.active) {
    guard_state.active = 0;
    give_back_from_handler();
  }
  // The signal's own action (the default, or a sanitizer's report) follows as
  // soon as this handler returns; a fault simply happens again.
  struct sigaction before = guard_state.previous[static_cast<std::size_t>(signal_number)];
  if (before.sa_handler == SIG_IGN) before.sa_handler = SIG_DFL;
  ::sigaction(signal_number, &before, nullptr);
  ::raise(signal_number);
  errno = saved_errno;
}

void on_stop(int) {
  const int saved_errno = errno;
  if (guard_state.active) give_back_from_handler();
  // Stops once this handler returns; the continue handler takes the terminal again.
  ::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  install(SIGTSTP, on_stop);
  if (guard_state.active) {
    ::tcsetattr(guard_state.fd, TCSANOW, &guard_state.raw);
    write_raw(kTakeOverSequence);
    guard_state.taken_back = 1;
  }
  wake_the_wait();
  errno = saved_errno;
}

void on_resize(int) {
  const int saved_errno = errno;
  guard_state.resized = 1;
  wake_the_wait();
  errno = saved_errno;
}

// A file grown past the size limit: the write then fails with EFBIG, which
// the record file undoes and reports like a full disk, so the program ends
// with its files whole and the terminal given back.
void on_file_size_limit(int) {}

// The handler these guards put on `signal_number`, if any.
bool ours(int signal_number, const struct sigaction& current) {
  const auto handler = current.sa_handler;
  if (signal_number == SIGPIPE) return handler == SIG_IGN;
  return handler == on_ending_signal || handler == on_stop || handler == on_continue || handler == on_resize ||
         handler == on_file_size_limit;
}

// Puts back what `signal_number` did before, unless someone has put a
// handler of their own on it since.
void restore(int signal_number) {
  struct sigaction current {};
  ::sigaction(signal_number, nullptr, &current);
  if (!ours(signal_number, current)) return;
  ::sigaction(signal_number, &guard_state.previous[static_cast<std::size_t>(signal_number)], nullptr);
}

}  // namespace

void guard_terminal(int fd, const termios& cooked, const termios& raw) {
  guard_state.fd = fd;
  guard_state.cooked = cooked;
  guard_state.raw = raw;
  guard_state.resized = 0;
  guard_state.taken_back = 0;
  if (guard_state.wake_read < 0) {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
      guard_state.wake_read = ends[0];
      guard_state.wake_write = ends[1];
    }
  }
  for (int signal_number : kEndingSignals) {
    auto& before = guard_state.previous[static_cast<std::size_t>(signal_number)];
    ::sigaction(signal_number, nullptr, &before);
    // A signal the caller chose to ignore (nohup, a background job) stays ignored.
    const bool crash = signal_number != SIGINT && signal_number != SIGTERM && signal_number != SIGHUP &&
                       signal_number != SIGQUIT;
    if (before.sa_handler == SIG_IGN && !crash) continue;
    install(signal_number, on_ending_signal);
  }
  for (int signal_number : kOtherSignals) {
    ::sigaction(signal_number, nullptr, &guard_state.previous[static_cast<std::size_t>(signal_number)]);
  }
  install(SIGTSTP, on_stop);
  install(SIGCONT, on_continue);
  install(SIGWINCH, on_resize);
  fail_writes_past_size_limit();
  // A printer command that ends early must give an error, not end the program.
  ::signal(SIGPIPE, SIG_IGN);
  guard_state.installed = true;
  guard_state.active = 1;
}

void release_terminal_guard() {
  // Also after an ending signal has given the terminal back (active is then
  // 0) and the program went on: its other handlers are still installed.
  if (!guard_state.installed) return;
  guard_state.installed = false;
  guard_state.active = 0;
  for (int signal_number : kEndingSignals) restore(signal_number);
  for (int signal_number : kOtherSignals) restore(signal_number);
}

// A handler rather than SIG_IGN: an ignored signal would stay ignored in
// the programs this one starts, a handler is put back to the default there.
void fail_writes_past_size_limit() { install(SIGXFSZ, on_file_size_limit); }

int signal_wake_fd() { return guard_state.wake_read; }

bool take_resized() {
  if (!guard_state.resized) return false;
  guard_state.resized = 0;
  return true;
}

bool take_taken_back() {
  if (!guard_state.taken_back) return false;
  guard_state.taken_back = 0;
  return true;
}

}  // namespace lx::terminal
