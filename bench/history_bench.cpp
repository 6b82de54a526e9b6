// The posting history after ten years of a busy office: 1,000 clients and
// 120 monthly batches of 100 clients with 8 entries each (96,000
// transactions). Prints the history's size, the wall time of one client's
// append as the posting makes it (the median of a few), of reading the whole
// history as the check does, of `lxtools export journal` and of
// `lxtools export csv`, and the process's peak memory.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "bench/support/history_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "books/posting_history.h"
#include "records/rate_record.h"
#include "tools/exports/csv_export.h"
#include "tools/exports/journal_export.h"
#include "tools/office/office_view.h"

namespace {

constexpr int kAppends = 9;

using lx::bench::Clock;
using lx::bench::seconds_since;

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-history-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  const std::filesystem::path data = lx::bench::write_history_office(home);
  const auto size = std::filesystem::file_size(lx::data::posting_history_path(data));

  const std::vector<lx::data::DailyEntry> entries = lx::bench::history_entries(lx::bench::kHistoryBatches);
  std::vector<double> appends;
  for (int n = 0; n < kAppends; ++n) {
    const std::string block = lx::data::client_history_block(
        lx::bench::history_client(lx::bench::kHistoryBatches, n, 0), entries, 15, {1990, 1, 1});
    const auto start = Clock::now();
    lx::data::append_history_block(data, block);
    appends.push_back(seconds_since(start));
  }

  auto start = Clock::now();
  const lx::data::HistoryReading reading = lx::data::read_posting_history(data);
  const double read_time = seconds_since(start);

  const lx::tools::OfficeView office = lx::tools::open_office(lx::bench::location_context(home));
  start = Clock::now();
  lx::tools::export_journal(office, home / "books.journal", lx::data::CalendarDate{2027, 1, 4});
  const double journal_time = seconds_since(start);
  start = Clock::now();
  lx::tools::export_csv(office, home / "csv");
  const double csv_time = seconds_since(start);

  std::printf("posting history of %d batches of %d clients with %d entries (%zu transactions, %.1f MiB)\n",
              lx::bench::kHistoryBatches, lx::bench::kHistoryClientsPerBatch, lx::bench::kHistoryEntriesPerClient, reading.transactions.size(),
              static_cast<double>(size) / (1024.0 * 1024.0));
  std::printf("  one client appended  %.3f ms (median of %d, flushed to the disk)\n", lx::bench::median(appends) * 1e3,
              kAppends);
  std::printf("  whole history read   %.3f s (as lxtools check reads it)\n", read_time);
  std::printf("  export journal       %.3f s\n", journal_time);
  std::printf("  export csv           %.3f s\n", csv_time);
  std::printf("  peak memory          %ld KiB\n", lx::bench::peak_memory_kib());
  std::filesystem::remove_all(home);
  return 0;
}
