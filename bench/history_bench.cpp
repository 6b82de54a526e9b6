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

#include "bench/support/bench_office.h"
#include "bench/support/peak_memory.h"
#include "bench/support/timing.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "books/posting_history.h"
#include "records/rate_record.h"
#include "tools/office_export.h"
#include "tools/office_view.h"

namespace {

constexpr int kClients = 1000;
constexpr int kBatches = 120;
constexpr int kClientsPerBatch = 100;
constexpr int kEntriesPerClient = 8;
constexpr int kAppends = 9;

using lx::bench::Clock;
using lx::bench::seconds_since;

lx::data::DailyEntry entry_of(int n) {
  lx::data::DailyEntry entry;
  entry.source = "DT";
  entry.day = std::to_string(1 + n % 28);
  entry.month = "JAN";
  entry.year = "1990";
  entry.entry_type = std::string(1, "TMFAPNR"[n % 7]);
  entry.subject = "Work on the file, part " + std::to_string(n);
  entry.hours = 1.5F;
  entry.hourly_rate = 80;
  entry.amount = 12.5F + static_cast<float>(n % 100);
  return entry;
}

lx::data::HistoryClient client_of(int batch, int group) {
  const int record = 1 + (batch * kClientsPerBatch + group) % kClients;
  return {{kClientsPerBatch * kEntriesPerClient, static_cast<std::uint32_t>(batch)},
          group + 1,
          kClientsPerBatch,
          record,
          std::to_string(1000 + record),
          "Client " + std::to_string(record),
          100.0 * record,
          // No closing balance is known here, so no block gets a rounding transaction.
          std::numeric_limits<double>::quiet_NaN()};
}

std::filesystem::path make_office(const std::filesystem::path& home) {
  const std::filesystem::path data = lx::bench::write_ledgers_location(home);
  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  lx::data::RateRecord dates;
  dates.set_rate_month("JAN");
  dates.set_rate_year("1990");
  rates.write(lx::data::kRatesRecord, dates);
  rates.set_ledger_count(kClients);
  rates.set_entry_count(-1);
  lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  for (int n = 1; n <= kClients; ++n) {
    lx::data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string(n);
    client.file_number = std::to_string(1000 + n);
    client.balance_due = 100.0 * n;
    ledgers.write(n, client);
  }
  std::vector<lx::data::DailyEntry> entries;
  for (int n = 0; n < kEntriesPerClient; ++n) entries.push_back(entry_of(n));
  std::ofstream history(lx::data::posting_history_path(data), std::ios::binary);
  for (int batch = 0; batch < kBatches; ++batch) {
    for (int group = 0; group < kClientsPerBatch; ++group) {
      history << lx::data::client_history_block(client_of(batch, group), entries, 15, {1990, 1, 1});
    }
    history << lx::data::batch_end_block({kClientsPerBatch * kEntriesPerClient, static_cast<std::uint32_t>(batch)});
  }
  return data;
}

}  // namespace

int main() {
  char pattern[] = "/tmp/lx-history-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = pattern;
  const std::filesystem::path data = make_office(home);
  const auto size = std::filesystem::file_size(lx::data::posting_history_path(data));

  std::vector<lx::data::DailyEntry> entries;
  for (int n = 0; n < kEntriesPerClient; ++n) entries.push_back(entry_of(n));
  std::vector<double> appends;
  for (int n = 0; n < kAppends; ++n) {
    const std::string block = lx::data::client_history_block(client_of(kBatches, n), entries, 15, {1990, 1, 1});
    const auto start = Clock::now();
    lx::data::append_history_block(data, block);
    appends.push_back(seconds_since(start));
  }

  auto start = Clock::now();
  const lx::data::HistoryReading reading = lx::data::read_posting_history(data);
  const double read_time = seconds_since(start);

  const lx::tools::OfficeView office = lx::tools::open_office(lx::bench::location_context(home));
  start = Clock::now();
  lx::tools::export_journal(office, home / "books.journal");
  const double journal_time = seconds_since(start);
  start = Clock::now();
  lx::tools::export_csv(office, home / "csv");
  const double csv_time = seconds_since(start);

  std::printf("posting history of %d batches of %d clients with %d entries (%zu transactions, %.1f MiB)\n",
              kBatches, kClientsPerBatch, kEntriesPerClient, reading.transactions.size(),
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
