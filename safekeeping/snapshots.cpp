#include "safekeeping/snapshots.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "records/client_contacts.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_directory.h"
#include "books/posting_history.h"
#include "safekeeping/posting_journal.h"
#include "records/read_only_file.h"
#include "platform/office_files.h"

namespace lx::data {
namespace {

namespace fs = std::filesystem;

// "20261222-070530-posting": the names this program gives its snapshots, the
// only folders it ever removes.
bool is_snapshot_name(const std::string& name) {
  if (name.size() < 16 || name[8] != '-') return false;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i != 8 && std::isdigit(static_cast<unsigned char>(name[i])) == 0) return false;
  }
  return true;
}

// Snapshot folders under the root, oldest first.
std::vector<std::string> snapshot_names(const fs::path& root) {
  std::vector<std::string> names;
  std::error_code unknown;
  if (!fs::is_directory(root, unknown)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, unknown)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(unknown) && is_snapshot_name(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The files a snapshot takes. The posting history only ever grows, so it is
// kept as its length and checksum, with nothing after them, instead of a copy:
// the whole of it, or only `history_kept` bytes of its beginning when a
// restore is about to cut it back to those (the rest then goes into the
// snapshot, so that undoing the restore puts every byte back).
std::vector<CopySource> snapshot_sources(const fs::path& data_directory, std::optional<std::uint64_t> history_kept) {
  std::vector<CopySource> sources = office_files_to_copy(data_directory);
  for (CopySource& source : sources) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(source.path, missing);
    if (source.name == kPostingHistoryName && !missing) source.kept_size = history_kept.value_or(size);
  }
  return sources;
}

// The snapshot holds exactly the files as they are now, and keeps of the
// history no more than is to be kept.
bool holds_the_present(const CopyList& list, std::span<const CopySource> sources) {
  if (list.files.size() != sources.size()) return false;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const CopiedFile& listed = list.files[i];
    const CopySource& source = sources[i];
    const CopiedFile present = fingerprint(source.name, source.path);
    if (listed.name != source.name) return false;
    if (!source.kept_size) {
      if (!(listed == present)) return false;
      continue;
    }
    const bool all_kept = *source.kept_size == present.size;
    if (!listed.after_kept || listed.size != 0 || !all_kept || listed.kept_size != present.size ||
        listed.kept_checksum != present.checksum)
      return false;
  }
  return true;
}

void remove_oldest(const fs::path& root, const std::string& keep) {
  std::vector<std::string> names = snapshot_names(root);
  std::size_t excess = names.size() > kSnapshotsKept ? names.size() - kSnapshotsKept : 0;
  for (const std::string& name : names) {
    if (excess == 0) break;
    if (name == keep) continue;
    std::error_code ignored;
    fs::remove_all(root / name, ignored);
    --excess;
  }
}

// The name's word for the reason: "posting", "erase", "restore".
std::string reason_word(std::string_view reason) {
  std::string word;
  for (const char c : reason) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) break;
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word.empty() ? "copy" : word;
}

CounterReading counter_in(const ReadOnlyFile& rates, int record) {
  return interpret_counter(RateRecord::from_bytes(rates.record(static_cast<std::uint64_t>(record), RateRecord::kLength)).counter());
}

std::string plural(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

fs::path snapshots_folder(const fs::path& data_directory) { return data_directory / kSnapshotFolderName; }

std::vector<CopySource> office_files_to_copy(const fs::path& data_directory) {
  return {
      {std::string(kRatesFileName), data_file_path(data_directory, kRatesFileName)},
      {std::string(kLedgerFileName), data_file_path(data_directory, kLedgerFileName)},
      {std::string(kEntryFileName), data_file_path(data_directory, kEntryFileName)},
      // A stopped posting's journal belongs with the files it was written
      // against: without it the files would post those clients a second time.
      {std::string(kPostingJournalName), posting_journal_path(data_directory)},
      // The history goes back with the client file it was posted into: a
      // batch posted again after a restore is then in the books once.
      {std::string(kPostingHistoryName), posting_history_path(data_directory)},
      // The clients' addresses, e-mail and terms go with the client file they belong to.
      {std::string(kContactsFileName), contacts_path(data_directory)},
  };
}

namespace {

std::string take_snapshot_keeping(const fs::path& data_directory, const ClockReading& now, std::string_view reason,
                                  std::optional<std::uint64_t> history_kept) {
  const fs::path root = snapshots_folder(data_directory);
  files::ensure_folder(root);
  std::error_code ignored;  // one that cannot be removed stays, named by the check
  for (const fs::path& unfinished : unfinished_snapshots(data_directory)) fs::remove_all(unfinished, ignored);
  const std::vector<CopySource> sources = snapshot_sources(data_directory, history_kept);

  const std::vector<std::string> names = snapshot_names(root);
  if (!names.empty()) {
    const CopyCheck newest = check_copy_folder(root / names.back());
    if (newest.sound() && holds_the_present(*newest.list, sources)) return names.back();
  }
  const fs::path folder = unused_folder(root, stamp_of(now) + "-" + reason_word(reason));
  make_copy_folder(folder, sources, taken_text(now), std::string(reason));
  const std::string name = folder.filename().string();
  remove_oldest(root, name);
  return name;
}

}  // namespace

std::string take_snapshot(const fs::path& data_directory, const ClockReading& now, std::string_view reason) {
  return take_snapshot_keeping(data_directory, now, reason, std::nullopt);
}

std::vector<fs::path> unfinished_snapshots(const fs::path& data_directory) {
  const fs::path root = snapshots_folder(data_directory);
  std::vector<fs::path> unfinished;
  std::error_code unknown;
  for (const std::string& name : snapshot_names(root)) {
    if (!fs::exists(fs::symlink_status(root / name / kCopyListName, unknown))) unfinished.push_back(root / name);
  }
  return unfinished;
}

std::vector<SnapshotListing> list_snapshots(const fs::path& data_directory) {
  std::vector<SnapshotListing> listings;
  const fs::path root = snapshots_folder(data_directory);
  for (const std::string& name : snapshot_names(root)) {
    SnapshotListing listing{name, root / name, check_copy_folder(root / name), {}, {}};
    if (listing.check.sound()) {
      const ReadOnlyFile rates(listing.folder / kRatesFileName);
      listing.ledger_count = counter_in(rates, kLedgerCountRecord);
      listing.entry_count = counter_in(rates, kEntryCountRecord);
    }
    listings.push_back(std::move(listing));
  }
  return listings;
}

std::optional<NewestSnapshot> newest_snapshot(const fs::path& data_directory) {
  const fs::path root = snapshots_folder(data_directory);
  const std::vector<std::string> names = snapshot_names(root);
  if (names.empty()) return std::nullopt;
  const ReadOnlyFile list_file(root / names.back() / kCopyListName);
  if (!list_file.open()) return std::nullopt;
  const RecordBytes bytes = list_file.read(0, static_cast<std::size_t>(list_file.size()));
  std::optional<CopyList> list = parse_copy_list(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!list) return std::nullopt;
  return NewestSnapshot{names.back(), std::move(*list)};
}

std::string counts_text(const CounterReading& ledger_count, const CounterReading& entry_count) {
  if (ledger_count.damaged || entry_count.damaged) return "a counter cannot be read";
  std::string text = plural(ledger_count.value, "client", "clients") + ", ";
  if (entry_count.value > 0) return text + plural(entry_count.value, "entry", "entries") + " waiting";
  return text + (entry_count.value < 0 ? "batch posted" : "no entries waiting");
}

fs::path find_copy(const fs::path& data_directory, std::string_view name_or_folder) {
  const std::string name(name_or_folder);
  if (is_snapshot_name(name) && name.find('/') == std::string::npos) {
    const fs::path snapshot = snapshots_folder(data_directory) / name;
    std::error_code unknown;
    if (fs::is_directory(snapshot, unknown)) return snapshot;
  }
  return fs::path(name);
}

RestoreOutcome restore_copy(const fs::path& data_directory, const fs::path& source, const ClockReading& now) {
  const std::string refused = "Nothing was restored from " + source.string() + ":";
  const CopyCheck check = check_copy_folder(source);
  if (!check.sound()) throw RestoreRefused(refused, check.problems);
  // The three data files must be listed in the copy; the journal and the history need not be.
  std::vector<std::string> unlisted;
  for (const std::string_view name : {kRatesFileName, kLedgerFileName, kEntryFileName}) {
    if (check.list->find(name) == nullptr) unlisted.push_back(std::string(name) + " is not in the copy.");
  }
  if (!unlisted.empty()) throw RestoreRefused(refused, unlisted);
  const std::vector<CopySource> targets = office_files_to_copy(data_directory);
  // A file that cannot be replaced is found before any is.
  for (const CopySource& target : targets) {
    if (auto refusal = files::write_refusal(target.path)) throw files::FileRefused(*refusal, target.path, EACCES);
  }
  // A history kept as its beginning must still begin so: the restore cuts it
  // back to those bytes (and adds what the snapshot holds after them).
  const CopiedFile* history = check.list->find(kPostingHistoryName);
  const bool history_after_kept = history != nullptr && history->present && history->after_kept;
  std::uint64_t history_kept = 0;
  if (history_after_kept) {
    const fs::path path = posting_history_path(data_directory);
    const Beginning now_begins = beginning_of(path, history->kept_size);
    if (now_begins.size < history->kept_size || now_begins.checksum != history->kept_checksum) {
      throw RestoreRefused(refused, {std::string(kPostingHistoryName) + " no longer begins with the " +
                                     std::to_string(history->kept_size) +
                                     " bytes it had when the copy was taken: it was cut or changed since."});
    }
    history_kept = history->kept_size;
  }

  // Every file is first copied beside the data files and on the disk, so a
  // disk that fills up stops the restore before any original is replaced;
  // and before the present files are saved, which may remove the oldest
  // snapshot, the very one being restored.
  const fs::path work = data_directory / kRestoreWorkFolder;
  std::error_code ignored;
  fs::remove_all(work, ignored);
  std::vector<CopySource> present;
  for (const CopySource& target : targets) {
    const CopiedFile* listed = check.list->find(target.name);
    if (listed != nullptr && listed->present && !listed->after_kept) present.push_back({target.name, source / target.name});
  }
  make_copy_folder(work, present, taken_text(now), "restore");
  RestoreOutcome outcome;
  try {
    if (history_after_kept) {
      write_kept_and_tail(work / history->name, posting_history_path(data_directory), *history,
                          source / history->stored_name());
      sync_folder(work);
    }
    outcome.undo_snapshot =
        take_snapshot_keeping(data_directory, now, "restore from " + source.filename().string(), history_kept);
    files::write_new_file(work / kRestoreReplacingName, "source " + source.string() + "\nundo " + outcome.undo_snapshot + "\n");
    sync_folder(work);
  } catch (...) {
    fs::remove_all(work, ignored);
    throw;
  }
  for (const CopySource& target : targets) {
    const CopiedFile* listed = check.list->find(target.name);
    if (listed != nullptr && listed->present) {
      files::replace_with(work / target.name, target.path);
      outcome.restored.push_back(target.name);
    } else if (listed == nullptr && target.name == kContactsFileName) {
      // A copy made before the suite kept contact details says nothing of them: they stay.
    } else if (fs::exists(fs::symlink_status(target.path, ignored))) {
      // The copy had no such file: the programs then find none either.
      std::error_code error;
      fs::remove(target.path, error);
      if (error) throw RuntimeError("Cannot remove " + target.path.string() + ": " + error.message());
      outcome.removed.push_back(target.name);
    }
  }
  sync_folder(data_directory);
  fs::remove_all(work, ignored);
  for (const CopiedFile& file : check.list->files) {
    const bool restorable = std::any_of(targets.begin(), targets.end(),
                                        [&file](const CopySource& target) { return target.name == file.name; });
    if (file.present && !restorable) outcome.left.push_back(file.name);
  }
  return outcome;
}

std::optional<StoppedRestore> stopped_restore(const fs::path& data_directory) {
  std::ifstream in(data_directory / kRestoreWorkFolder / kRestoreReplacingName);
  if (!in) return std::nullopt;
  StoppedRestore stopped;
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("source ")) stopped.source = line.substr(7);
    if (line.starts_with("undo ")) stopped.undo_snapshot = line.substr(5);
  }
  return stopped;
}

std::string stopped_restore_text(const StoppedRestore& stopped) {
  return "A restore was stopped while it put the files back: some are restored, some not. Finish it with: "
         "lxtools restore " + stopped.source + "  or go back with: lxtools restore " + stopped.undo_snapshot;
}

}  // namespace lx::data
