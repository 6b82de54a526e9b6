// A listing of 1,000, 10,000 and 32,767 clients (or the counts given on the
// command line) from the summaries and from the sorted listings: the wall time of each whole run (start-up, loading, the sort, the
// screen preview, the printout to a file) and its peak memory. Each run is a
// child process of its own on a pseudo-terminal of its own, so its peak is its
// alone; an idle child gives the baseline.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/pseudo_terminal.h"
#include "bench/support/timing.h"
#include "records/client_ledger.h"
#include "records/rate_record.h"
#include "listings/program.h"
#include "platform/host.h"
#include "platform/terminal/terminal_host.h"
#include "summary/program.h"

namespace {

// Fills the office from one generator with a fixed seed, so the same number of clients gives the
// same records on every run and figures can be compared. The count is stored in the rates file and
// has to match the records written below.
void write_office(const std::filesystem::path& home, int clients) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);

  lx::data::RatesFile rates(data / lx::data::kRatesFileName);
  lx::data::RateRecord record;
  record.set_flag_amount(1000.0F);
  rates.write(lx::data::kRatesRecord, record);
  rates.set_ledger_count(clients);

  // "self" stands beside "SELF" so that the records mix upper and lower case in this field.
  const char* payers[] = {"SELF", "INS", "CO", "GOV", "self"};
  lx::data::LedgerFile ledger(data / lx::data::kLedgerFileName);
  unsigned seed = 12345;
  for (int n = 1; n <= clients; ++n) {
    // Unsigned arithmetic wraps at 32 bits by definition, which this step relies on. The first
    // client gets the seed 3554416254, and from it the name Client 84438, file number 41015, payer
    // INS and balance 3711.09.
    seed = seed * 1103515245U + 12345U;
    lx::data::ClientLedger client;
    // Nothing keeps names or file numbers unique, so a sort can meet equal keys.
    client.ledger_name = "Client " + std::to_string((seed >> 8) % 100000);
    client.file_number = std::to_string(10000 + (seed >> 4) % 90000);
    client.responsibility = payers[(seed >> 16) % 5];
    // Balances run from -1000.00 to 4999.99. The cast to int comes before the subtraction because
    // an unsigned value would wrap instead of going below zero.
    client.balance_due = static_cast<double>(static_cast<int>((seed >> 10) % 600000) - 100000) / 100.0;
    ledger.write(n, client);
  }
}

struct Run {
  const char* name;
  lx::ProgramEntry program;
  const char* choice;
};

// Runs one program to its end on a new pseudo-terminal and gives the wall time in milliseconds. It
// changes the process's environment, which stays within the child that run_listings calls it in.
double run_program(const Run& run, const std::filesystem::path& home, const std::filesystem::path& printout) {
  ::setenv("LX_DRIVE_C", (home / "C").c_str(), 1);
  lx::bench::PseudoTerminal pty;
  lx::terminal::TerminalOptions options;
  options.program_directory = home;
  options.program_name = "LXBENCH";
  options.sound = false;
  options.printer = printout.string();
  // All the keys are typed ahead, before the clock starts, so the program finds its answers
  // waiting and no typing is timed.
  pty.type(" ");
  pty.type(std::string(run.choice) + "\r");
  const auto start = lx::bench::Clock::now();
  {
    // The host is built and destroyed inside the timed block, so start-up and shutdown both count.
    lx::terminal::TerminalHost host(lx::terminal::TerminalDevice(pty.terminal(), false), options);
    try {
      run.program(host);
    } catch (const lx::ProgramExit&) {
    }
    // Reached also when the program ends by ProgramExit, so the printout is written out within the
    // measured time and before its lines are counted.
    host.printer().flush();
  }
  return lx::bench::seconds_since(start) * 1000;
}

// Builds one office for all five runs. The process number in the folder's name keeps two benches
// running at once apart.
void run_listings(int clients) {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("lx_listing_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  write_office(home, clients);

  const long baseline = lx::bench::run_in_child([] { return std::string(); }).peak_kib;
  std::printf("%d clients; peak memory of an idle child %ld KB\n", clients, baseline);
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
    // Without this, a run that printed nothing would be credited with the previous run's lines and
    // bytes.
    std::filesystem::remove(printout);
    // The child hands its result back as text, which arrives in `said` and is printed as it stands
    // in the wall time column.
    const lx::bench::ChildRun child = lx::bench::run_in_child([&] {
      try {
        char wall[32];
        std::snprintf(wall, sizeof wall, "%.1f", run_program(run, home, printout));
        return std::string(wall);
      } catch (const std::exception& error) {
        // A failure takes the place of the time in its row, and the remaining runs still go ahead.
        return std::string("failed: ") + error.what();
      }
    });
    long lines = 0;
    if (FILE* file = std::fopen(printout.c_str(), "r")) {
      // `ch` is an int so that EOF differs from every byte. Only newlines count, so a last line
      // without one is left out.
      for (int ch; (ch = std::fgetc(file)) != EOF;) lines += ch == '\n';
      std::fclose(file);
    }
    // file_size throws for a file that is not there, so a run without a printout is shown as 0.
    const auto bytes = std::filesystem::exists(printout) ? std::filesystem::file_size(printout) : 0;
    std::printf("%-36s %10s %10ld %12.1f %12ld\n", run.name, child.said.c_str(), lines,
                static_cast<double>(bytes) / 1024.0, child.peak_kib);
  }
  std::filesystem::remove_all(home);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  // Counts on the command line replace these three rather than adding to them.
  if (counts.empty()) counts = {1000, 10000, 32767};
  for (int clients : counts) run_listings(clients);
  return 0;
}
