// CPU used while a program waits for a key in an inkey() polling loop, on a
// pseudo-terminal of its own (no real terminal needed).

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "bench/support/pseudo_terminal.h"
#include "bench/support/timing.h"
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
  lx::bench::PseudoTerminal pty;

  lx::terminal::TerminalOptions options;
  options.program_directory = std::filesystem::temp_directory_path();
  options.program_name = "LXBENCH";
  {
    lx::terminal::TerminalHost host(lx::terminal::TerminalDevice(pty.terminal(), false), options);
    host.page().fill('.', 0x1F);
    host.inkey();  // the first render is not part of the wait
    constexpr double kSeconds = 3.0;
    long reads = 0;
    const double cpu_before = cpu_seconds();
    const auto start = lx::bench::Clock::now();
    while (lx::bench::seconds_since(start) < kSeconds) {
      host.inkey();
      ++reads;
    }
    const double wall = lx::bench::seconds_since(start);
    const double cpu = cpu_seconds() - cpu_before;
    std::printf("waiting for a key for %.2f s: %ld empty reads (%.0f per second), CPU %.4f s = %.2f %% of one core\n",
                wall, reads, static_cast<double>(reads) / wall, cpu, 100.0 * cpu / wall);
  }
  return 0;
}
