// Statements of account for the 1,000 clients of the history benchmark's
// office (ten years of monthly batches, 96,000 transactions) and its aged
// list, each as `lxtools statements` and `lxtools aging` make them, with the
// lock, the reading of the files and the history, and the printed text.
// Prints the wall time of each (the median of a few), the size of the text
// and the process's peak memory.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/history_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "bench/support/tool_run.h"

namespace {

constexpr int kRuns = 5;

void report(const char* what, const std::filesystem::path& home, const std::vector<std::string>& arguments) {
  std::vector<double> times;
  lx::bench::ToolRun last;
  for (int n = 0; n < kRuns; ++n) {
    last = lx::bench::run_lxtools(home, arguments);
    times.push_back(last.seconds);
  }
  std::printf("  %-22s %.3f s (median of %d), %.1f MiB of text, exit status %d\n", what, lx::bench::median(times),
              kRuns, static_cast<double>(last.out.size()) / (1024.0 * 1024.0), last.status);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-statements-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  lx::bench::write_history_office(home);
  std::printf("statements and the aged list of %d clients over %d monthly batches (%d transactions)\n",
              lx::bench::kHistoryClients, lx::bench::kHistoryBatches,
              lx::bench::kHistoryBatches * lx::bench::kHistoryClientsPerBatch * lx::bench::kHistoryEntriesPerClient);
  report("statements, 1,000", home, {"statements", "--as-of", "1999-12-31"});
  report("statements, a year", home, {"statements", "--as-of", "1999-12-31", "--from", "1999-01-01"});
  report("one statement", home, {"statements", "--as-of", "1999-12-31", "1500"});
  report("aged list", home, {"aging", "--as-of", "1999-12-31"});
  report("aged list, CSV", home, {"aging", "--as-of", "1999-12-31", "--csv", (home / "aged.csv").string()});
  std::printf("  peak memory            %ld KiB\n", lx::bench::peak_memory_kib());
  std::filesystem::remove_all(home);
  return 0;
}
