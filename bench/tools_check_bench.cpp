// The file tool's check over the largest office the suite keeps: 1,000
// clients and a batch of 32,767 entries waiting. Prints the wall time of
// opening and checking the files as `lxtools check` does (the median of a few
// runs), the bytes it read, and the process's peak memory.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "tools/office/office_view.h"

namespace {

constexpr int kRuns = 5;

using lx::bench::Clock;

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-tools-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  lx::bench::write_largest_office(home);
  const lx::data::LocationContext context = lx::bench::location_context(home);
  std::vector<double> seconds;
  std::size_t findings = 0;
  std::uint64_t bytes = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const lx::tools::OfficeView office = lx::tools::open_office(context);
    const lx::tools::CheckReport report = lx::tools::check_report(office);
    seconds.push_back(lx::bench::seconds_since(start));
    findings = report.findings;
    bytes = office.rates->size() + office.ledgers->size() + office.entries->size();
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("check of %d clients and %d entries (%llu bytes of data files), median of %d runs:\n",
              lx::bench::kLargestOfficeClients, lx::bench::kLargestOfficeEntries,
              static_cast<unsigned long long>(bytes), kRuns);
  std::printf("  wall time      %8.1f ms (fastest %.1f ms, slowest %.1f ms)\n", seconds[kRuns / 2] * 1000,
              seconds.front() * 1000, seconds.back() * 1000);
  std::printf("  findings       %8zu\n", findings);
  std::printf("  peak memory    %8ld KiB (the whole process)\n", lx::bench::peak_memory_kib());
  std::filesystem::remove_all(home);
  return 0;
}
