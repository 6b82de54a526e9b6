// lxtools import clients on a file of 10,000 clients into an office that has
// none: the dry run and the apply (a snapshot, the records in one write and
// the count), each on a fresh copy of the office; and lxtools import entries
// of a full batch (32,767 entries of every type) into an office of 1,000
// clients whose batch is empty, printed to a file, and then, side by side
// with it, the posting of the batch it made. Prints the wall time of each
// (the median of a few runs), the import's against the posting's, and the
// process's peak memory.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/scripted_posting.h"
#include "bench/support/timing.h"
#include "bench/support/tool_run.h"

namespace {

// The CSV loop gives these clients the file numbers 10001 to 20000, so they are all five digits
// long and none repeats.
constexpr int kClients = 10'000;
constexpr int kEntries = lx::data::kCounterLimit;
constexpr int kEntryRuns = 3;
constexpr int kRuns = 5;

using lx::bench::Clock;

// Runs lxtools with `words` on the office in `home`; gives its exit status.
int lxtools(const std::filesystem::path& home, std::vector<std::string> words, std::string printer = "") {
  std::map<std::string, std::string, std::less<>> settings;
  if (!printer.empty()) settings.emplace("LX_PRINTER", printer);
  const lx::bench::ToolRun run = lx::bench::run_lxtools(home, std::move(words), std::move(settings));
  if (run.status != 0) std::cerr << run.out << run.err;
  return run.status;
}

// Wipes whatever the last round left in `home` before building, so the clients stored by one apply
// never meet the next round.
std::filesystem::path empty_office(const std::filesystem::path& home) {
  std::filesystem::remove_all(home);
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);
  lx::data::RatesFile rates(data / lx::data::kRatesFileName);
  lx::data::RateRecord dates;
  dates.set_rate_month("JAN");
  dates.set_rate_year("1990");
  rates.write(lx::data::kRatesRecord, dates);
  rates.set_ledger_count(0);
  return data;
}

// Takes its own copy to sort, so the caller's order stays. An odd count gives the true middle
// (index 2 of 5 runs, 1 of 3), an even one the upper of the two middle values. The list must not
// be empty.
double median(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-import-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path root = pattern;
  const std::filesystem::path csv = root / "clients.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    out << "ledger_name,responsibility,file_number,status,balance_due,total_hours\r\n";
    for (int n = 1; n <= kClients; ++n) {
      out << "\"Client " << n << ", Inc.\",SELF," << 10000 + n << ",O," << n << ".25," << n % 40 << ".5\r\n";
    }
  }
  std::vector<double> dry, apply;
  for (int run = 0; run < kRuns; ++run) {
    const std::filesystem::path home = root / "office";
    empty_office(home);
    auto start = Clock::now();
    if (lxtools(home, {"import", "clients", csv.string()}) != 0) return 1;
    dry.push_back(lx::bench::seconds_since(start));
    start = Clock::now();
    if (lxtools(home, {"import", "clients", csv.string(), "--apply"}) != 0) return 1;
    apply.push_back(lx::bench::seconds_since(start));
  }
  std::printf("import of %d clients (a CSV file of %ju bytes) into an empty office, median of %d runs:\n", kClients,
              static_cast<std::uintmax_t>(std::filesystem::file_size(csv)), kRuns);
  std::printf("  dry run        %8.1f ms\n", median(dry) * 1000);
  std::printf("  apply          %8.1f ms (the snapshot, the records and the count on the disk)\n", median(apply) * 1000);
  const std::filesystem::path entries_csv = root / "entries.csv";
  {
    std::ofstream out(entries_csv, std::ios::binary);
    out << "day,file_number,professional,type,hours,amount,start_mileage,end_mileage,source,subject\r\n";
    constexpr const char* kRows[] = {",,T,1.5,,,,,Review of file", ",,M,,45.5,,,PH,Copies",  ",,A,,,1000,880,,to court",
                                     ",,P,,100,,,,Filing fee",    ",,N,2,,,,,Courtesy call", ",,R,,10,,,,2002",
                                     ",,F,3,350,,,,Flat fee"};
    for (int n = 0; n < kEntries; ++n) out << 1 + n % 28 << "," << 1001 + n % 1000 << kRows[n % 7] << "\r\n";
  }
  std::vector<double> entries_dry, entries_apply, posting;
  for (int run = 0; run < kEntryRuns; ++run) {
    const std::filesystem::path home = root / "office";
    std::filesystem::remove_all(home);
    const std::filesystem::path data = lx::bench::write_largest_office(home);
    lx::data::RatesFile(data / lx::data::kRatesFileName).set_entry_count(0);
    {
      // Room on every sheet for its block, so the posting asks for no paper.
      lx::data::LedgerFile ledgers(data / lx::data::kLedgerFileName);
      for (int n = 1; n <= lx::bench::kLargestOfficeClients; ++n) {
        lx::data::ClientLedger client = ledgers.read(n);
        client.last_line = 5;
        client.total_hours = 1;
        ledgers.write(n, client);
      }
    }
    auto start = Clock::now();
    if (lxtools(home, {"import", "entries", entries_csv.string()}) != 0) return 1;
    entries_dry.push_back(lx::bench::seconds_since(start));
    start = Clock::now();
    if (lxtools(home, {"import", "entries", entries_csv.string(), "--apply"}, (root / "audit.txt").string()) != 0) return 1;
    entries_apply.push_back(lx::bench::seconds_since(start));
    std::filesystem::remove(root / "audit.txt");
    start = Clock::now();
    lx::bench::run_scripted_posting(home, root / "sheets.txt", lx::bench::kLargestOfficeClients);
    posting.push_back(lx::bench::seconds_since(start));
    if (lx::data::RatesFile(data / lx::data::kRatesFileName).read_counter(lx::data::kEntryCountRecord).value != -1) {
      std::cerr << "the posting of the imported batch did not run to its end\n";
      return 1;
    }
    std::filesystem::remove(root / "sheets.txt");
  }
  std::printf("import of a full batch of %d entries for %d clients, median of %d runs:\n", kEntries,
              lx::bench::kLargestOfficeClients, kEntryRuns);
  std::printf("  dry run        %8.1f ms\n", median(entries_dry) * 1000);
  std::printf("  apply          %8.1f ms (every line printed to a file, the entries stored together)\n",
              median(entries_apply) * 1000);
  std::printf("  posting        %8.1f ms (the same batch posted, its sheets printed to a file)\n", median(posting) * 1000);
  std::printf("  apply / posting  %6.2f, dry run / posting %6.2f\n", median(entries_apply) / median(posting),
              median(entries_dry) / median(posting));
  std::printf("  peak memory    %8ld KiB (the whole process)\n", lx::bench::peak_memory_kib());
  std::filesystem::remove_all(root);
  return 0;
}
