/*
 * Compares the counters kept in LXSCHED.DAT with the records the data files really hold, and works
 * out counts that fit the files. Reading, judging and planning write nothing:
 * read_counts_and_files gathers the figures, count_damage turns them into a message, and
 * plan_count_repair derives new counts with a reason for each. Only apply_count_repair writes, and
 * it takes the finished plan, so the plan must be made first and the files left alone in between.
 */
#include "safekeeping/count_check.h"

#include <algorithm>
#include <cstring>

#include "books/posting_history.h"
#include "records/batch_identity.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_directory.h"
#include "records/read_only_file.h"
#include "safekeeping/client_appending.h"
#include "safekeeping/snapshots.h"

namespace lx::data {
namespace {

std::string records_text(std::uint64_t n) {
  return std::to_string(n) + (n == 1 ? " client record" : " client records");
}

// Record numbers start at 1, so record n ends at byte n * kLength and the file must reach that
// far: record 2 needs two full record lengths. None means the counter is not there to read, while
// a counter that is there but makes no sense comes back as a reading marked damaged. Callers treat
// the two differently.
std::optional<CounterReading> counter_of(const ReadOnlyFile& rates, int record_number) {
  const std::uint64_t end = static_cast<std::uint64_t>(record_number) * RateRecord::kLength;
  if (!rates.open() || rates.size() < end) return std::nullopt;
  return interpret_counter(RateRecord::from_bytes(rates.record(static_cast<std::uint64_t>(record_number),
                                                                RateRecord::kLength))
                               .counter());
}

std::uint64_t whole_records_of(const std::filesystem::path& directory, std::string_view name, std::size_t length) {
  const ReadOnlyFile file(data_file_path(directory, name));
  return whole_records(file.size(), length);
}

// Whether the first entries of LXENTRY.DAT are a batch whose closing line the
// history holds: the batch was posted, and any entries past it are leftovers
// of an earlier, longer batch.
bool entries_posted(const std::filesystem::path& directory, std::uint64_t entry_records) {
  // Both a closed batch in the history and at least one entry are needed for a match; without
  // either the file of entries is not opened.
  const HistoryReading history = read_posting_history(directory);
  if (history.batch_ends.empty() || entry_records == 0) return false;
  const ReadOnlyFile entries(data_file_path(directory, kEntryFileName));
  BatchChecksum checksum;
  // The checksum grows by one entry per turn, so every beginning of the file is tried in a single
  // pass. If the history closed a batch of 3 and the file holds 5 entries, the match comes at n =
  // 3 and records 4 and 5 are the leftovers. The kCounterLimit bound also keeps n within what the
  // int in BatchIdentity takes.
  for (std::uint64_t n = 1; n <= entry_records && n <= static_cast<std::uint64_t>(kCounterLimit); ++n) {
    checksum.add(entries.record(n, DailyEntry::kLength));
    const BatchIdentity prefix{static_cast<int>(n), checksum.value()};
    if (std::any_of(history.batch_ends.begin(), history.batch_ends.end(),
                    [&prefix](const HistoryBatchEnd& end) { return end.batch == prefix; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

CountsAndFiles read_counts_and_files(const std::filesystem::path& data_directory) {
  CountsAndFiles counts;
  const ReadOnlyFile rates(data_file_path(data_directory, kRatesFileName));
  // Only a file that does not exist counts as absent. One that exists but cannot be opened is
  // present, with no counters read from it.
  counts.rates_present = rates.state() != ReadOnlyFile::State::Missing;
  counts.rates_size = rates.size();
  counts.ledger_count = counter_of(rates, kLedgerCountRecord);
  counts.entry_count = counter_of(rates, kEntryCountRecord);
  counts.client_records = whole_records_of(data_directory, kLedgerFileName, ClientLedger::kLength);
  // The records past the count of an append stopped before its count are no
  // client's: the next import cuts them away.
  if (client_append_unfinished(data_directory) && counts.ledger_count && !counts.ledger_count->damaged) {
    // Taking the smaller figure keeps an unfinished append from looking like damage: with a count
    // of 25 and 27 records in the file, 25 are reported and count_damage finds nothing wrong. A
    // negative count is taken as 0 before the unsigned comparison.
    counts.client_records =
        std::min(counts.client_records, static_cast<std::uint64_t>(std::max(counts.ledger_count->value, 0)));
  }
  counts.entry_records = whole_records_of(data_directory, kEntryFileName, DailyEntry::kLength);
  return counts;
}

std::optional<std::string> count_damage(const CountsAndFiles& counts) {
  // With no client records there is nothing a low count could overwrite, so even a missing
  // LXSCHED.DAT is no damage here.
  if (counts.client_records == 0) return std::nullopt;
  const std::string held = ", but LXACCTS.DAT holds " + records_text(counts.client_records) + ".";
  if (!counts.rates_present) return "LXSCHED.DAT, which counts the client records, is missing" + held;
  if (!counts.ledger_count) {
    return "LXSCHED.DAT is cut short at " + std::to_string(counts.rates_size) +
           " bytes, before its count of client records" + held;
  }
  if (counts.ledger_count->damaged) return std::nullopt;
  const int counted = std::max(counts.ledger_count->value, 0);
  // Only a count that is too low is damage of this kind. With 25 records held, a count of 20 is
  // reported and a count of 30 is not. The count was raised to at least 0 above, so the cast
  // cannot turn -1 into a huge number.
  if (static_cast<std::uint64_t>(counted) >= counts.client_records) return std::nullopt;
  return "LXSCHED.DAT counts " + records_text(static_cast<std::uint64_t>(counted)) + held;
}

std::string count_damage_ways_out(const std::filesystem::path& data_directory) {
  const std::vector<SnapshotListing> snapshots = list_snapshots(data_directory);
  // The list is searched from its back, so this relies on list_snapshots putting the newest last.
  // Snapshots whose check found a problem are passed over; when none is sound, the text names the
  // listing command instead of a snapshot.
  const auto newest = std::find_if(snapshots.rbegin(), snapshots.rend(),
                                   [](const SnapshotListing& listing) { return listing.check.sound(); });
  std::string text = "Nothing has been written. Either put the newest snapshot back (";
  text += newest != snapshots.rend() ? "lxtools restore " + newest->name : "lxtools snapshots lists them";
  return text + ") or set the counts from the files (lxtools repair counts shows what it would change).";
}

bool CountRepair::ledger_changes() const {
  // A count that is lost or damaged always counts as a change, even when the planned count is 0,
  // because there is no usable value to keep.
  return !before.ledger_count || before.ledger_count->damaged || before.ledger_count->value != ledger_count;
}

bool CountRepair::entry_changes() const {
  return !before.entry_count || before.entry_count->damaged || before.entry_count->value != entry_count;
}

CountRepair plan_count_repair(const std::filesystem::path& data_directory) {
  CountRepair repair;
  repair.before = read_counts_and_files(data_directory);
  const CountsAndFiles& before = repair.before;
  // The limit is applied in 64 bits, before the narrowing to int; the other way round a very long
  // file could yield a wrong count.
  repair.ledger_count = static_cast<int>(std::min<std::uint64_t>(before.client_records, kCounterLimit));
  repair.ledger_reason = "LXACCTS.DAT holds " + records_text(before.client_records);
  if (before.entry_count && !before.entry_count->damaged) {
    repair.entry_count = before.entry_count->value;
    repair.entry_reason = "as LXSCHED.DAT holds it";
  } else if (before.entry_records == 0) {
    repair.entry_count = 0;
    repair.entry_reason = "LXENTRY.DAT holds no entries";
  } else if (entries_posted(data_directory, before.entry_records)) {
    // -1 is the count a posting leaves behind, so the next daily input starts a new batch at
    // record 1 and these entries are not posted a second time.
    repair.entry_count = -1;
    repair.entry_reason = "LXHIST.journal shows the batch in LXENTRY.DAT posted";
  } else {
    repair.entry_count = static_cast<int>(std::min<std::uint64_t>(before.entry_records, kCounterLimit));
    repair.entry_reason = "LXENTRY.DAT holds " + std::to_string(before.entry_records) +
                          " entries that LXHIST.journal shows no posting of: a batch waiting";
  }
  return repair;
}

void apply_count_repair(const std::filesystem::path& data_directory, const CountRepair& repair) {
  RatesFile rates(data_file_path(data_directory, kRatesFileName));
  // The entry count first: a stop between the two leaves the ledger count
  // still refused, so the repair is run again rather than trusted half done.
  if (repair.entry_changes()) rates.set_entry_count(repair.entry_count);
  if (repair.ledger_changes()) rates.set_ledger_count(repair.ledger_count);
}

}  // namespace lx::data
