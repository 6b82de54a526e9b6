// Key-to-screen latency of the real programs on a pseudo-terminal: the time
// from a key written to the terminal until the screen bytes that answer it
// arrive. Four cases: the notice screen's key (the menu appears), a menu digit
// (its help window), a character typed in a text entry (the rates editor's
// code prompt) and one typed in a line input (the setup's drive question).
//   key_latency_bench [KEYS]   (default 100 keys a case)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/program_on_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using lx::bench::Program;

struct Figures {
  std::vector<double> ms;
  int missed = 0;
  void add(Clock::time_point typed, bool answered) {
    if (!answered) {
      ++missed;
      return;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - typed).count());
  }
  void print(const char* name) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
      std::printf("%-34s no answers (%d missed)\n", name, missed);
      return;
    }
    std::printf("%-34s keys %3zu  median %6.2f ms  90%% %6.2f ms  worst %6.2f ms%s\n", name, ms.size(),
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), missed ? "  (some missed)" : "");
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const fs::path bin = lx::bench::programs_folder();
  const fs::path home = lx::bench::scratch_office("lx-latency");

  Figures notice, digit, text_entry, line_input;
  {
    // The notice screen's key: the menu's window title follows.
    for (int i = 0; i < std::min(keys, 20); ++i) {
      Program menu(bin / "lxmain", home);
      if (!menu.wait_for("slight pause", 3000)) break;
      menu.drain(120);
      const auto typed = Clock::now();
      menu.type("a");
      notice.add(typed, menu.wait_for("Selections", 2000));
    }
  }
  {
    Program menu(bin / "lxmain", home);
    menu.wait_for("slight pause", 3000);
    menu.type("a");
    menu.wait_for("Selections", 2000);
    for (int i = 0; i < keys; ++i) {
      menu.drain(30 + (i * 37) % 90);  // keys land at every point of the idle display's tick
      const char item = static_cast<char>('1' + i % 2);
      const auto typed = Clock::now();
      menu.type(std::string(1, item));
      digit.add(typed, menu.wait_for(std::string("#") + item + " - ", 1000));
    }
    // Item 7's drive question is a line input.
    menu.type("7");
    menu.wait_for("#7 - ", 1000);
    menu.type("\r");
    if (menu.wait_for("New Drive:", 2000)) {
      for (int i = 0; i < keys; ++i) {
        menu.drain(20);
        const auto typed = Clock::now();
        if (i % 2 == 0) {
          menu.type("Q");
          line_input.add(typed, menu.wait_for("Q", 1000));
        } else {
          menu.type("\x7f");
          line_input.add(typed, menu.wait_for("\x1b", 1000));
        }
      }
    }
  }
  {
    // The rates editor's code prompt is a text entry.
    Program rates(bin / "lxfees", home);
    {
      if (rates.wait_for("Normally just tap", 3000)) {
        for (int i = 0; i < keys; ++i) {
          rates.drain(20 + (i * 13) % 40);
          const auto typed = Clock::now();
          // A letter, then Backspace, so the entry never reaches the row's end.
          if (i % 2 == 0) {
            const char letter = static_cast<char>('K' + i % 10);
            rates.type(std::string(1, letter));
            text_entry.add(typed, rates.wait_for(std::string(1, letter), 1000));
          } else {
            rates.type("\x7f");
            text_entry.add(typed, rates.wait_for("\x1b", 1000));
          }
        }
      }
    }
  }
  std::error_code error;
  fs::remove_all(home, error);

  std::printf("key-to-screen latency on a pseudo-terminal\n");
  notice.print("notice screen key -> menu");
  digit.print("menu digit -> help window");
  text_entry.print("text entry character -> echo");
  line_input.print("line input character -> echo");
  return 0;
}
