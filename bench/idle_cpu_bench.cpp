// CPU used while a program waits for a key in an inkey() polling loop, on a
// pseudo-terminal of its own (no real terminal needed).

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/terminal/terminal_host.h"

namespace {

double cpu_seconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
  const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0) {
    std::perror("pseudo-terminal");
    return 1;
  }
  const int terminal = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
  if (terminal < 0) {
    std::perror("pseudo-terminal");
    return 1;
  }
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ::ioctl(controller, TIOCSWINSZ, &size);

  // Whatever the host draws is read and dropped, as a terminal would show it.
  std::atomic<bool> done{false};
  std::thread drain([&] {
    char buffer[4096];
    while (!done) {
      pollfd entry{controller, POLLIN, 0};
      if (::poll(&entry, 1, 100) > 0 && ::read(controller, buffer, sizeof buffer) <= 0) break;
    }
  });

  lx::terminal::TerminalOptions options;
  options.program_directory = std::filesystem::temp_directory_path();
  options.program_name = "LXBENCH";
  {
    lx::terminal::TerminalHost host(lx::terminal::TerminalDevice(terminal, false), options);
    host.page().fill('.', 0x1F);
    host.inkey();  // the first render is not part of the wait
    constexpr double kSeconds = 3.0;
    long reads = 0;
    const double cpu_before = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kSeconds) {
      host.inkey();
      ++reads;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpu_seconds() - cpu_before;
    std::printf("waiting for a key for %.2f s: %ld empty reads (%.0f per second), CPU %.4f s = %.2f %% of one core\n",
                wall, reads, static_cast<double>(reads) / wall, cpu, 100.0 * cpu / wall);
  }
  done = true;
  drain.join();
  ::close(terminal);
  ::close(controller);
  return 0;
}
