// Snapshots, backups and restores of the largest office the suite keeps:
// 1,000 clients and a batch of 32,767 entries waiting. Prints the wall time
// (the median of a few runs) of a snapshot as the posting takes it before it
// writes, of one that finds the files unchanged since the newest, of a backup
// and of a restore, with the bytes each copies. Every copy waits for the disk,
// so the figures are mostly the disk's.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/bench_office.h"
#include "bench/support/timing.h"
#include "safekeeping/backup_copy.h"
#include "records/rate_record.h"
#include "safekeeping/snapshots.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;

double median_ms(const std::function<void(int)>& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = lx::bench::Clock::now();
    run(i);
    times.push_back(lx::bench::seconds_since(start) * 1000);
  }
  return lx::bench::median(times);
}

}  // namespace

int main() {
  const char* tmp = std::getenv("TMPDIR");
  const fs::path home = fs::path(tmp != nullptr ? tmp : "/tmp") / ("lx-snapshot-bench-" + std::to_string(::getpid()));
  const fs::path data = lx::bench::write_largest_office(home);
  const fs::path usb = home / "usb";
  fs::create_directories(usb);
  std::uintmax_t bytes = 0;
  for (const char* name : {"LXSCHED.DAT", "LXACCTS.DAT", "LXENTRY.DAT"}) bytes += fs::file_size(data / name);
  lx::data::RatesFile rates(data / "LXSCHED.DAT");
  lx::ClockReading now{2026, 12, 22, 7, 0, 0};

  const double fresh = median_ms([&](int i) {
    // A change, so a new snapshot is copied.
    rates.set_ledger_count(static_cast<float>(lx::bench::kLargestOfficeClients - i));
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

  std::printf("office: %d clients, %d entries, %ju bytes in the three data files\n", lx::bench::kLargestOfficeClients,
              lx::bench::kLargestOfficeEntries, bytes);
  std::printf("snapshot before a posting (files copied, on the disk, read back): %8.1f ms\n", fresh);
  std::printf("snapshot with the files unchanged since the newest (compared only): %8.1f ms\n", unchanged);
  std::printf("backup into a folder on the same disk (LXDRIVE.DAT and the files):  %8.1f ms\n", backup);
  std::printf("restore of a snapshot (the present files saved first):               %8.1f ms\n", restore);
  std::printf("median of %d runs each\n", kRuns);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return 0;
}
