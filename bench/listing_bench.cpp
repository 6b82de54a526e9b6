// A listing of 10,000 clients from the summaries and from the sorted
// listings: the wall time of each whole run (start-up, loading, the sort, the
// screen preview, the printout to a file) and its peak memory. Each run is a
// child process of its own on a pseudo-terminal of its own, so its peak is its
// alone; an idle child gives the baseline.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/pseudo_terminal.h"
#include "datafiles/client_ledger.h"
#include "datafiles/rate_record.h"
#include "listings/program.h"
#include "platform/host.h"
#include "platform/terminal/terminal_host.h"
#include "summary/program.h"

namespace {

constexpr int kClients = 10000;

void write_office(const std::filesystem::path& home) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);

  lx::data::RatesFile rates(data / lx::data::kRatesFileName);
  lx::data::RateRecord record;
  record.set_flag_amount(1000.0F);
  rates.write(lx::data::kRatesRecord, record);
  rates.set_ledger_count(kClients);

  const char* payers[] = {"SELF", "INS", "CO", "GOV", "self"};
  lx::data::LedgerFile ledger(data / lx::data::kLedgerFileName);
  unsigned seed = 12345;
  for (int n = 1; n <= kClients; ++n) {
    seed = seed * 1103515245U + 12345U;
    lx::data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string((seed >> 8) % 100000);
    client.file_number = std::to_string(10000 + (seed >> 4) % 90000);
    client.responsibility = payers[(seed >> 16) % 5];
    client.balance_due = static_cast<double>(static_cast<int>((seed >> 10) % 600000) - 100000) / 100.0;
    ledger.write(n, client);
  }
}

struct Run {
  const char* name;
  lx::ProgramEntry program;
  const char* choice;
};

double run_program(const Run& run, const std::filesystem::path& home, const std::filesystem::path& printout) {
  ::setenv("LX_DRIVE_C", (home / "C").c_str(), 1);
  lx::bench::PseudoTerminal pty;
  lx::terminal::TerminalOptions options;
  options.program_directory = home;
  options.program_name = "LXBENCH";
  options.sound = false;
  options.printer = printout.string();
  pty.type(" ");
  pty.type(std::string(run.choice) + "\r");
  const auto start = std::chrono::steady_clock::now();
  {
    lx::terminal::TerminalHost host(lx::terminal::TerminalDevice(pty.terminal(), false), options);
    try {
      run.program(host);
    } catch (const lx::ProgramExit&) {
    }
    host.printer().flush();
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs `body` in a child; gives its peak resident memory in kilobytes, and
// what it wrote to the pipe.
template <class Body>
long in_child(Body body, std::string& said) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    const std::string text = body();
    if (::write(pipe_ends[1], text.data(), text.size()) < 0) std::_Exit(2);
    std::_Exit(0);
  }
  ::close(pipe_ends[1]);
  char buffer[512];
  said.clear();
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("lx_listing_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  write_office(home);

  std::string said;
  const long baseline = in_child([] { return std::string(); }, said);
  std::printf("%d clients; peak memory of an idle child %ld KB\n", kClients, baseline);
  std::printf("%-36s %10s %10s %12s %12s\n", "run", "wall ms", "lines", "printout KB", "peak KB");

  const std::vector<Run> runs = {
      {"summaries, choice 2 (all values)", lx::summary::run, "2"},
      {"summaries, choice 1 (positive only)", lx::summary::run, "1"},
      {"listings, choice 1 (file number)", lx::listings::run, "1"},
      {"listings, choice 2 (name)", lx::listings::run, "2"},
      {"listings, choice 3 (responsibility)", lx::listings::run, "3"},
  };
  for (const Run& run : runs) {
    const std::filesystem::path printout = home / "printout.txt";
    std::filesystem::remove(printout);
    const long peak = in_child(
        [&] {
          try {
            char wall[32];
            std::snprintf(wall, sizeof wall, "%.1f", run_program(run, home, printout));
            return std::string(wall);
          } catch (const std::exception& error) {
            return std::string("failed: ") + error.what();
          }
        },
        said);
    long lines = 0;
    if (FILE* file = std::fopen(printout.c_str(), "r")) {
      for (int ch; (ch = std::fgetc(file)) != EOF;) lines += ch == '\n';
      std::fclose(file);
    }
    const auto bytes = std::filesystem::exists(printout) ? std::filesystem::file_size(printout) : 0;
    std::printf("%-36s %10s %10ld %12.1f %12ld\n", run.name, said.c_str(), lines, static_cast<double>(bytes) / 1024.0,
                peak);
  }
  std::filesystem::remove_all(home);
  return 0;
}
