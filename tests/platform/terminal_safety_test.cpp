// A terminal that goes away ends the program instead of spinning; a file
// grown past the size limit fails its write instead of killing the program;
// the signal guard gives back only the handlers that are still its own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_signals.h"

namespace lx::terminal {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Checks the terminal layer against the operating system's own pseudo-terminals, pipes and
// signals. Pty holds both ends of a pseudo-terminal, and closing the controller end makes the
// terminal end behave like a line that hung up. The reading tests expect that to surface as
// TerminalGone in under a second, through the bare device and through the host. The signal tests
// install the guard on a Pty's terminal end: one in a forked child whose exit code carries the
// result, the other in the test process, which must put SIGTERM back before it ends.
struct Pty {
  Pty() {
    controller = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(controller);
    ::unlockpt(controller);
    terminal = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    if (terminal >= 0) ::close(terminal);
    if (controller >= 0) ::close(controller);
  }
  // Resets the member to -1 so that the destructor does not close the number a second time, when
  // it may already belong to another descriptor.
  void close_controller() {
    ::close(controller);
    controller = -1;
  }
  int controller = -1;
  int terminal = -1;
};

// Reads as the host does, at most `rounds` times; gives what was read before
// the terminal was found gone, and whether it was.
struct ReadOutcome {
  std::string bytes;
  bool gone = false;
  double seconds = 0;
};
// The outcome lives outside the try, so bytes gathered before the throw are kept. A device that
// never throws ends after `rounds` turns with gone still false, so the failure is reported instead
// of hanging the test.
ReadOutcome read_until_gone(const TerminalDevice& device, int rounds) {
  ReadOutcome outcome;
  const auto start = SteadyClock::now();
  try {
    for (int i = 0; i < rounds; ++i) {
      if (device.wait_readable(10)) outcome.bytes += device.read_available();
    }
  } catch (const TerminalGone&) {
    outcome.gone = true;
  }
  outcome.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  return outcome;
}

TEST(TerminalGone, EveryWayATerminalGoesEndsTheReadingAtOnce) {
  struct Case {
    const char* name;
    // Makes a descriptor whose other end has gone, with `typed` waiting on it.
    std::function<int(const std::string& typed)> make;
    std::string typed;
  };
  // Declared before the cases because the first one captures it by reference and closes its
  // controller.
  Pty pty;
  const std::vector<Case> cases = {
      {"pseudo-terminal closed under the program",
       [&pty](const std::string&) {
         pty.close_controller();
         return pty.terminal;
       },
       ""},
      {"pipe whose writer has gone, typed bytes still waiting",
       [](const std::string& typed) {
         int ends[2];
         if (::pipe(ends) != 0) return -1;
         // The bytes go into the pipe's buffer before the writer closes, so the reader must get
         // "ab" first and meet the end of the pipe only afterwards.
         if (::write(ends[1], typed.data(), typed.size()) < 0) return -1;
         ::close(ends[1]);
         return ends[0];
       },
       "ab"},
      {"descriptor no longer open",
       [](const std::string&) {
         // The closed number is still zero or more, so it passes the ASSERT_GE below and the
         // device itself has to notice.
         const int fd = ::open("/dev/null", O_RDONLY);
         ::close(fd);
         return fd;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int fd = c.make(c.typed);
    ASSERT_GE(fd, 0);
    const TerminalDevice device(fd, false);
    const ReadOutcome outcome = read_until_gone(device, 1000);
    EXPECT_TRUE(outcome.gone) << "1000 reads went round without noticing";
    EXPECT_EQ(outcome.bytes, c.typed) << "what was typed before it went is still read";
    EXPECT_LT(outcome.seconds, 1.0);
    // The pty's terminal end is left to the Pty destructor, which would otherwise close the same
    // number twice.
    if (fd != pty.terminal) ::close(fd);
  }
}

TEST(TerminalGone, HostWaitingForAKeyEndsWhenThePtyCloses) {
  Pty pty;
  TerminalOptions options;
  options.program_directory = std::filesystem::temp_directory_path();
  TerminalHost host(TerminalDevice(pty.terminal, false), options);
  // An open terminal with nothing typed gives an empty key, so the exception below can only come
  // from the closing.
  EXPECT_EQ(host.inkey(), "");
  pty.close_controller();
  const auto start = SteadyClock::now();
  EXPECT_THROW(
      {
        for (int i = 0; i < 10000; ++i) (void)host.inkey();
      },
      TerminalGone);
  EXPECT_LT(std::chrono::duration<double>(SteadyClock::now() - start).count(), 1.0);
  EXPECT_THROW(host.pause(5), TerminalGone) << "a pause ends too, not after its five seconds";
}

TEST(TerminalSignals, FileSizeLimitFailsTheWriteInsteadOfKillingTheProgram) {
  Pty pty;
  // Named before the fork so that parent and child agree on the path; the process id keeps
  // parallel runs apart.
  const auto file = std::filesystem::temp_directory_path() / ("lx-size-limit-" + std::to_string(::getpid()));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The lowered limit and the changed signal handling stay in the child, and a fatal signal would
  // end only the child.
  if (child == 0) {
    termios cooked{};
    ::tcgetattr(pty.terminal, &cooked);
    termios raw = cooked;
    ::cfmakeraw(&raw);
    ::signal(SIGXFSZ, SIG_DFL);  // what a program starts with
    guard_terminal(pty.terminal, cooked, raw);
    const rlimit limit{100, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string bytes(200, 'x');
    // The file starts empty, so of the 200 bytes asked for only 100 fit under the soft limit and
    // the call returns 100.
    const ssize_t first = ::write(fd, bytes.data(), bytes.size());   // cut short at the limit
    // Not one byte fits now, so the kernel raises SIGXFSZ as well as failing the call; under the
    // default action the child would die here.
    const ssize_t second = ::write(fd, bytes.data(), bytes.size());  // refused
    ::_exit(first == 100 && second < 0 && errno == EFBIG ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::filesystem::remove(file);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  // The -1 keeps a child killed by a signal from passing as exit code 0.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "the write was not refused with EFBIG";
}

// Never called here: only its address is compared.
void someone_elses_handler(int) {}

TEST(TerminalSignals, ReleaseGivesBackOnlyTheHandlersStillItsOwn) {
  Pty pty;
  termios cooked{};
  ::tcgetattr(pty.terminal, &cooked);
  struct sigaction before_term {}, before_int {};
  ::sigaction(SIGTERM, nullptr, &before_term);
  ::sigaction(SIGINT, nullptr, &before_int);

  guard_terminal(pty.terminal, cooked, cooked);
  struct sigaction theirs {};
  theirs.sa_handler = someone_elses_handler;
  sigemptyset(&theirs.sa_mask);
  ::sigaction(SIGTERM, &theirs, nullptr);  // installed after the guard, by someone else
  // SIGTERM now carries the other handler while SIGINT has not been touched since the guard, so
  // this one call covers both the handler to leave alone and the one to restore.
  release_terminal_guard();

  struct sigaction after_term {}, after_int {};
  ::sigaction(SIGTERM, nullptr, &after_term);
  ::sigaction(SIGINT, nullptr, &after_int);
  EXPECT_EQ(after_term.sa_handler, someone_elses_handler);
  EXPECT_EQ(after_int.sa_handler, before_int.sa_handler);
  ::sigaction(SIGTERM, &before_term, nullptr);
}

}  // namespace
}  // namespace lx::terminal
