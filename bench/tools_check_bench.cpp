// The file tool's check over the largest office the suite keeps: 1,000
// clients and a batch of 32,767 entries waiting. Prints the wall time of
// opening and checking the files as `lxtools check` does (the median of a few
// runs), the bytes it read, and the process's peak memory.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "datafiles/client_ledger.h"
#include "datafiles/daily_entry.h"
#include "datafiles/rate_record.h"
#include "tools/office_view.h"

namespace {

constexpr int kClients = 1000;
constexpr int kEntries = 32767;
constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

void make_office(const std::filesystem::path& home) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);
  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  lx::data::RateRecord dates;
  dates.set_rate_month("JAN");
  dates.set_rate_year("1990");
  rates.write(lx::data::kRatesRecord, dates);
  rates.set_ledger_count(kClients);
  rates.set_entry_count(kEntries);
  lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  for (int n = 1; n <= kClients; ++n) {
    lx::data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string(n);
    client.file_number = std::to_string(1000 + n);
    client.balance_due = n;
    ledgers.write(n, client);
  }
  lx::data::EntryFile entries(data / "LXENTRY.DAT");
  for (int n = 1; n <= kEntries; ++n) {
    lx::data::DailyEntry entry;
    entry.file_number = std::to_string(1000 + 1 + n % kClients);
    entry.day = "5";
    entry.month = "JAN";
    entry.year = "1990";
    entry.entry_type = "T";
    entry.hours = 1;
    entry.amount = 60;
    entries.write(n, entry);
  }
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-tools-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  make_office(home);
  const lx::data::LocationContext context{home, [&home](std::string_view name) -> std::optional<std::string> {
                                            if (name == "LX_DRIVE_C") return (home / "C").string();
                                            return std::nullopt;
                                          }};
  std::vector<double> seconds;
  std::size_t findings = 0;
  std::uint64_t bytes = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    const lx::tools::OfficeView office = lx::tools::open_office(context);
    const lx::tools::CheckReport report = lx::tools::check_report(office);
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    findings = report.findings;
    bytes = office.rates->size() + office.ledgers->size() + office.entries->size();
  }
  std::sort(seconds.begin(), seconds.end());
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("check of %d clients and %d entries (%llu bytes of data files), median of %d runs:\n", kClients, kEntries,
              static_cast<unsigned long long>(bytes), kRuns);
  std::printf("  wall time      %8.1f ms (fastest %.1f ms, slowest %.1f ms)\n", seconds[kRuns / 2] * 1000,
              seconds.front() * 1000, seconds.back() * 1000);
  std::printf("  findings       %8zu\n", findings);
  std::printf("  peak memory    %8ld KiB (the whole process)\n", usage.ru_maxrss);
  std::filesystem::remove_all(home);
  return 0;
}
