#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/runtime_error.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_signals.h"

namespace lx::terminal {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A pseudo-terminal: the host runs on its terminal side, the test types and
// reads the screen bytes on the other.
struct PtyFixture : testing::Test {
  PtyFixture() {
    controller = ::posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(controller, 0);
    ::grantpt(controller);
    ::unlockpt(controller);
    terminal = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
    EXPECT_GE(terminal, 0);
    resize(80, 25);
    ::tcgetattr(terminal, &original);
    options.program_directory = std::filesystem::temp_directory_path();
    options.program_name = "LXTEST";
  }
  ~PtyFixture() override {
    host.reset();
    if (terminal >= 0) ::close(terminal);
    ::close(controller);
  }
  void start() { host = std::make_unique<TerminalHost>(TerminalDevice(terminal, false), options); }
  void resize(int columns, int rows) const {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(controller, TIOCSWINSZ, &size);
  }
  void type(const std::string& bytes) const { ASSERT_EQ(::write(controller, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  // What the host has sent to the terminal since the last call.
  std::string screen_bytes() const {
    std::string bytes;
    char buffer[4096];
    pollfd entry{controller, POLLIN, 0};
    while (::poll(&entry, 1, 20) > 0 && (entry.revents & POLLIN)) {
      const ssize_t got = ::read(controller, buffer, sizeof buffer);
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
  }
  // Reads keys until one comes or the time is up.
  std::string next_key(std::chrono::milliseconds limit = 500ms) {
    const auto deadline = SteadyClock::now() + limit;
    while (SteadyClock::now() < deadline) {
      std::string key = host->inkey();
      if (!key.empty()) return key;
    }
    return "";
  }

  int controller = -1;
  int terminal = -1;
  termios original{};
  TerminalOptions options;
  std::unique_ptr<TerminalHost> host;
};

TEST_F(PtyFixture, PauseUntilKeyEndsAtTheKeyAndKeepsItForTheNextRead) {
  start();
  // No key: the whole pause.
  auto began = SteadyClock::now();
  EXPECT_FALSE(host->pause_until_key(0.05));
  EXPECT_GE(SteadyClock::now() - began, 50ms);
  // A key typed during a long pause ends it at once, and is read next.
  std::thread typist([this] {
    std::this_thread::sleep_for(30ms);
    type("7");
  });
  began = SteadyClock::now();
  EXPECT_TRUE(host->pause_until_key(5));
  typist.join();
  EXPECT_LT(SteadyClock::now() - began, 1s);
  EXPECT_EQ(host->inkey(), "7");
}

long own_waits() {
  rusage usage{};
  ::getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

// A read without a key gives "" at once; a wait for a key sleeps until
// something comes: it wakes for a resize (and shows it then) and for the key,
// and not in between.
TEST_F(PtyFixture, WaitingForAKeyWakesOnlyForAResizeOrTheKey) {
  start();
  auto began = SteadyClock::now();
  EXPECT_EQ(host->inkey(), "");
  EXPECT_LT(SteadyClock::now() - began, 500ms);  // it does not wait for a key
  screen_bytes();

  std::string shown_at_resize;
  std::thread operator_side([&] {
    std::this_thread::sleep_for(60ms);
    resize(70, 20);
    ::kill(::getpid(), SIGWINCH);
    // The notice is shown while the wait goes on, before any key.
    const auto deadline = SteadyClock::now() + 5s;
    while (shown_at_resize.find("(now 70 x 20)") == std::string::npos && SteadyClock::now() < deadline) {
      shown_at_resize += screen_bytes();
    }
    std::this_thread::sleep_for(150ms);
    type("k");
  });
  const long waits_before = own_waits();
  began = SteadyClock::now();
  EXPECT_EQ(host->wait_key(), "k");
  const auto waited = SteadyClock::now() - began;
  const long waits = own_waits() - waits_before;
  operator_side.join();
  EXPECT_GE(waited, 200ms);
  EXPECT_LE(waits, 5);  // polling every few milliseconds would be dozens
  EXPECT_NE(shown_at_resize.find("Please make this window at least 80 x 25 (now 70 x 20)"), std::string::npos);
}

TEST_F(PtyFixture, ReadingTheKeyboardShowsThePageAndDecodesKeys) {
  start();
  host->page().put(1, 1, 'H', 7);
  host->page().put(1, 2, 0x01, 7);
  EXPECT_EQ(host->inkey(), "");
  const std::string shown = screen_bytes();
  EXPECT_EQ(shown.rfind("\x1b[?1049h", 0), 0u);
  EXPECT_NE(shown.find("H\u263A"), std::string::npos);
  type("\x1b[A" "\x1bOR" "x");
  EXPECT_EQ(next_key(), std::string("\0H", 2));
  EXPECT_EQ(next_key(), std::string("\0=", 2));
  EXPECT_EQ(next_key(), "x");
  EXPECT_EQ(screen_bytes(), "");  // nothing changed, nothing sent
}

TEST_F(PtyFixture, LoneEscapeArrivesAfterItsWait) {
  start();
  type("\x1b");
  const auto before = SteadyClock::now();
  EXPECT_EQ(next_key(), "\x1b");
  EXPECT_GE(SteadyClock::now() - before, KeyDecoder::kEscapeWait - 5ms);
}

TEST_F(PtyFixture, PauseKeepsWhatIsTyped) {
  start();
  type("ab");
  const auto before = SteadyClock::now();
  host->pause(0.1);
  EXPECT_GE(SteadyClock::now() - before, 100ms);
  EXPECT_EQ(host->inkey(), "a");
  EXPECT_EQ(host->inkey(), "b");
}

TEST_F(PtyFixture, ARunOfTonesRingsOnceAndKeepsItsLength) {
  start();
  host->render();
  screen_bytes();
  const auto before = SteadyClock::now();
  for (double frequency : {100.0, 1550.0, 2000.0, 900.0}) host->tone(frequency, 1);
  EXPECT_GE(SteadyClock::now() - before, 200ms);  // four ticks of 1/18.2 s
  host->render();
  host->tone(900, 0);
  EXPECT_EQ(screen_bytes(), "\a\a");
}

// Work between two waits is shown as it is drawn, a few hundredths of a
// second apart and only the cells that changed; a tone shows what it sounds
// for before it sounds.
TEST_F(PtyFixture, WorkIsShownAsItIsDrawnAndBeforeATone) {
  start();
  host->render();
  screen_bytes();
  host->render();  // nothing to send, but the time of the last render is now
  host->page().put(5, 5, 'A', 7);
  host->page_changed();  // just after a render: not yet
  EXPECT_EQ(screen_bytes(), "");
  std::this_thread::sleep_for(40ms);
  host->page().put(5, 6, 'B', 7);
  host->page_changed();
  const std::string shown = screen_bytes();
  EXPECT_NE(shown.find("AB"), std::string::npos);
  EXPECT_LT(shown.size(), 40u);  // the two cells, not the page

  host->page().put(7, 7, 'Z', 7);
  host->tone(900, 0);
  const std::string before_bell = screen_bytes();
  ASSERT_NE(before_bell.find('Z'), std::string::npos);
  EXPECT_LT(before_bell.find('Z'), before_bell.find('\a'));
}

TEST_F(PtyFixture, SoundOffKeepsTonesSilent) {
  options.sound = false;
  start();
  host->render();
  screen_bytes();
  host->tone(1000, 0.5);
  EXPECT_EQ(screen_bytes(), "");
}

TEST_F(PtyFixture, SmallWindowGetsANoteUntilResized) {
  resize(70, 20);
  start();
  host->inkey();
  EXPECT_NE(screen_bytes().find("Please make this window at least 80 x 25 (now 70 x 20)"), std::string::npos);
  resize(80, 25);
  ::raise(SIGWINCH);
  host->page().put(2, 2, 'Q', 7);
  host->inkey();
  const std::string repaint = screen_bytes();
  EXPECT_NE(repaint.find('Q'), std::string::npos);
  EXPECT_GT(repaint.size(), 2000u);
}

TEST_F(PtyFixture, ProgramDirectoryThatCannotBeMadeIsNamed) {
  const auto made = std::filesystem::temp_directory_path() / ("lx-home-" + std::to_string(::getpid()));
  options.program_directory = made / "data";
  start();
  EXPECT_EQ(host->program_directory(), made / "data");
  EXPECT_TRUE(std::filesystem::is_directory(made / "data"));
  std::filesystem::remove_all(made);
  options.program_directory = "/proc/lx-cannot-be-made";
  host.reset();
  start();
  try {
    host->program_directory();
    FAIL() << "no program directory, yet no error";
  } catch (const RuntimeError& error) {
    EXPECT_NE(std::string(error.what()).find("/proc/lx-cannot-be-made"), std::string::npos) << error.what();
  }
}

TEST_F(PtyFixture, TerminalIsGivenBackAtTheEnd) {
  start();
  termios raw{};
  ::tcgetattr(terminal, &raw);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0u);
  host.reset();
  termios after{};
  ::tcgetattr(terminal, &after);
  EXPECT_EQ(after.c_lflag, original.c_lflag);
  EXPECT_EQ(after.c_iflag, original.c_iflag);
  const std::string tail = screen_bytes();
  EXPECT_EQ(tail.substr(tail.size() - std::string(kGiveBackSequence).size()), kGiveBackSequence);
}

TEST_F(PtyFixture, SignalsAndCrashesGiveTheTerminalBack) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGSEGV, SIGABRT}) {
    ::tcsetattr(terminal, TCSANOW, &original);
    screen_bytes();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      ::signal(signal_number, SIG_DFL);  // not a sanitizer's report: the signal's own ending
      start();
      host->render();
      ::raise(signal_number);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "signal " << signal_number;
    termios after{};
    ::tcgetattr(terminal, &after);
    EXPECT_EQ(after.c_lflag, original.c_lflag) << "signal " << signal_number;
    const std::string shown = screen_bytes();
    EXPECT_NE(shown.find(kGiveBackSequence), std::string::npos) << "signal " << signal_number;
  }
}

}  // namespace
}  // namespace lx::terminal
