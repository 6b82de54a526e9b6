// Snapshots, backups and restores of the largest office the suite keeps:
// 1,000 clients and a batch of 32,767 entries waiting. Prints the wall time
// (the median of a few runs) of a snapshot as the posting takes it before it
// writes, of one that finds the files unchanged since the newest, of a backup
// and of a restore, with the bytes each copies. Every copy waits for the disk,
// so the figures are mostly the disk's.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "datafiles/backup_copy.h"
#include "datafiles/client_ledger.h"
#include "datafiles/daily_entry.h"
#include "datafiles/rate_record.h"
#include "datafiles/snapshots.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClients = 1000;
constexpr int kEntries = 32767;
constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

fs::path make_office(const fs::path& home) {
  const fs::path data = lx::bench::write_ledgers_location(home);
  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  rates.set_ledger_count(kClients);
  rates.set_entry_count(kEntries);
  lx::data::LedgerFile ledgers(data / "LXACCTS.DAT");
  for (int n = 1; n <= kClients; ++n) {
    lx::data::ClientLedger client;
    client.ledger_name = "Client " + std::to_string(n);
    client.file_number = std::to_string(1000 + n);
    client.status = "O";
    ledgers.write(n, client);
  }
  lx::data::EntryFile entries(data / "LXENTRY.DAT");
  for (int n = 1; n <= kEntries; ++n) {
    lx::data::DailyEntry entry;
    entry.file_number = std::to_string(1001 + n % kClients);
    entry.entry_type = "T";
    entry.hours = 1;
    entry.amount = 60;
    entries.write(n, entry);
  }
  return data;
}

double median_ms(const std::function<void(int)>& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    run(i);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  const char* tmp = std::getenv("TMPDIR");
  const fs::path home = fs::path(tmp != nullptr ? tmp : "/tmp") / ("lx-snapshot-bench-" + std::to_string(::getpid()));
  const fs::path data = make_office(home);
  const fs::path usb = home / "usb";
  fs::create_directories(usb);
  std::uintmax_t bytes = 0;
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT", "LXENTRY.DAT"}) bytes += fs::file_size(data / name);
  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  lx::ClockReading now{2026, 12, 22, 7, 0, 0};

  const double fresh = median_ms([&](int i) {
    rates.set_ledger_count(static_cast<float>(kClients - i));  // a change, so a new snapshot is copied
    now.second = i;
    lx::data::take_snapshot(data, now, "posting");
  });
  const double unchanged = median_ms([&](int i) {
    now.minute = 1;
    now.second = i;
    lx::data::take_snapshot(data, now, "posting");
  });
  const double backup = median_ms([&](int i) {
    now.minute = 2;
    now.second = i;
    lx::data::make_backup(home, data, usb, now);
  });
  const auto snapshots = lx::data::list_snapshots(data);
  const double restore = median_ms([&](int i) {
    now.minute = 3;
    now.second = i;
    lx::data::restore_copy(data, snapshots[static_cast<std::size_t>(i % 2)].folder, now);
  });

  std::printf("office: %d clients, %d entries, %ju bytes in the three data files\n", kClients, kEntries, bytes);
  std::printf("snapshot before a posting (files copied, on the disk, read back): %8.1f ms\n", fresh);
  std::printf("snapshot with the files unchanged since the newest (compared only): %8.1f ms\n", unchanged);
  std::printf("backup into a folder on the same disk (LXDRIVE.DAT and the files):  %8.1f ms\n", backup);
  std::printf("restore of a snapshot (the present files saved first):               %8.1f ms\n", restore);
  std::printf("median of %d runs each\n", kRuns);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return 0;
}
