// What a program costs while it waits at its first prompt with nothing to do:
// each real program of the suite on a pseudo-terminal of its own, left alone
// once its screen has settled, and watched for a few seconds: its wake-ups a
// second (the context switches the system counts for it) and the share of one
// core it uses. The main menu's notice flashes, so it wakes when each flash is due.
//   idle_cpu_bench [SECONDS]   (default 3)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/bench_office.h"
#include "bench/support/program_on_terminal.h"
#include "bench/support/timing.h"

namespace {

namespace fs = std::filesystem;

struct Usage {
  long switches = 0;   // voluntary and involuntary context switches
  double cpu_seconds = 0;
};

Usage usage_of(pid_t pid) {
  Usage usage;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.find("ctxt_switches:") != std::string::npos) usage.switches += std::atol(line.c_str() + line.find(':') + 1);
  }
  // The nanoseconds the scheduler has run it, finer than the clock ticks of its user and system times.
  std::ifstream schedule("/proc/" + std::to_string(pid) + "/schedstat");
  double run_ns = 0;
  schedule >> run_ns;
  usage.cpu_seconds = run_ns / 1e9;
  return usage;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 3.0;
  const fs::path bin = lx::bench::programs_folder();
  const fs::path home = lx::bench::scratch_office("lx-idle");

  std::printf("waiting at the first prompt for %.0f s\n%-10s %14s %14s\n", seconds, "program", "wake-ups/s",
              "CPU % core");
  for (const char* name : {"lxmain", "lxclient", "lxfees", "lxentry", "lxpost", "lxsumm", "lxlists", "lxtools"}) {
    lx::bench::Program program(bin / name, home);
    program.drain(300);  // the first screen drawn and settled
    const Usage before = usage_of(program.pid());
    const auto start = lx::bench::Clock::now();
    program.wait_for("\x01 never drawn", static_cast<int>(seconds * 1000));  // reads what it draws meanwhile
    const double wall = lx::bench::seconds_since(start);
    const Usage after = usage_of(program.pid());
    std::printf("%-10s %14.1f %14.3f\n", name, static_cast<double>(after.switches - before.switches) / wall,
                100.0 * (after.cpu_seconds - before.cpu_seconds) / wall);
  }
  std::error_code error;
  fs::remove_all(home, error);
  return 0;
}
