// Snapshots, backups and restores of the largest office the suite keeps:
// 1,000 clients and a batch of 32,767 entries waiting. Prints the wall time
// (the median of a few runs) of a snapshot as the posting takes it before it
// writes, of one that finds the files unchanged since the newest, of a backup
// and of a restore, with the bytes each copies. Every copy waits for the disk,
// so the figures are mostly the disk's. Then, with a posting history of ten
// years (17 MB), twenty snapshots as twenty postings take them: the time of
// each, what they take on the disk together, and the time of listing them
// with every one checked, as `lxtools snapshots` does.

#include <unistd.h>

#include <algorithm>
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

  // Ten years of monthly postings: about 17 MB of history.
  const fs::path history = data / "LXHIST.journal";
  {
    std::string line = "    assets:receivable:0012 ACME TOOL & DIE           $115.00\n";
    std::string block;
    while (block.size() < (1U << 20)) block += line;
    std::FILE* out = std::fopen(history.c_str(), "wb");
    for (int mb = 0; mb < 17; ++mb) std::fwrite(block.data(), 1, block.size(), out);
    std::fclose(out);
  }
  fs::remove_all(lx::data::snapshots_folder(data));
  std::vector<double> snapshot_ms;
  for (int posting = 0; posting < 20; ++posting) {
    rates.set_ledger_count(static_cast<float>(lx::bench::kLargestOfficeClients - posting));
    now.hour = 8;
    now.minute = posting;
    const auto start = lx::bench::Clock::now();
    lx::data::take_snapshot(data, now, "posting");
    snapshot_ms.push_back(lx::bench::seconds_since(start) * 1000);
    std::FILE* out = std::fopen(history.c_str(), "ab");  // the posting's own lines
    std::fputs("; batch posted\n", out);
    std::fclose(out);
  }
  std::uintmax_t taken_bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(lx::data::snapshots_folder(data))) {
    if (entry.is_regular_file()) taken_bytes += entry.file_size();
  }
  const auto listing_start = lx::bench::Clock::now();
  const auto listed = lx::data::list_snapshots(data);
  const double listing_ms = lx::bench::seconds_since(listing_start) * 1000;
  std::sort(snapshot_ms.begin(), snapshot_ms.end());
  std::printf("with %ju bytes of history: 20 snapshots take %.1f / %.1f / %.1f ms each (min / median / max), "
              "%.1f MB together; listing and checking the %zu: %.1f ms\n",
              static_cast<std::uintmax_t>(fs::file_size(history)), snapshot_ms.front(), lx::bench::median(snapshot_ms),
              snapshot_ms.back(), static_cast<double>(taken_bytes) / 1e6, listed.size(), listing_ms);
  std::error_code ignored;
  fs::remove_all(home, ignored);
  return 0;
}
