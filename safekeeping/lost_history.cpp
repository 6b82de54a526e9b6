/*
 * Judges the history by its length alone, without reading its contents. The length now is first
 * held against the one recorded in the newest snapshot; if that shows no loss, a missing or empty
 * history is still reported when the stored entry count marks the batch as posted.
 */
#include "safekeeping/lost_history.h"

#include <cstdint>
#include <system_error>

#include "books/posting_history.h"
#include "safekeeping/snapshots.h"

namespace lx::data {
namespace {

// The bytes the history held when the snapshot was taken (0 for none).
std::uint64_t history_held(const CopyList& list) {
  const CopiedFile* history = list.find(kPostingHistoryName);
  if (history == nullptr || !history->present) return 0;
  // With after_kept set, `size` counts only the bytes past kept_size: 1000 kept and 200 more make
  // 1200.
  return history->after_kept ? history->kept_size + history->size : history->size;
}

}  // namespace

std::optional<std::string> lost_history(const std::filesystem::path& data_directory, const CounterReading& entry_count) {
  const std::filesystem::path path = posting_history_path(data_directory);
  std::error_code unknown;
  const bool present = std::filesystem::is_regular_file(path, unknown);
  const std::uint64_t size = present ? std::filesystem::file_size(path, unknown) : 0;
  const std::string now = std::string(kPostingHistoryName) +
                          (!present ? " is missing" : size == 0 ? " is empty" : " holds " + std::to_string(size) + " bytes");
  const std::string way_back =
      ": the books would lack the postings it held. Put it back from a backup (item 6 of the main menu), or put back ";
  // A restore may rightly bring back a shorter history, so a snapshot taken for one is no measure.
  if (const auto newest = newest_snapshot(data_directory); newest && !newest->list.reason.starts_with("restore")) {
    const std::uint64_t held = history_held(newest->list);
    if (held > size) {
      return now + ", but it held " + std::to_string(held) + " bytes when the newest snapshot, " + newest->name +
             ", was taken" + way_back + "that snapshot (lxtools restore " + newest->name + ").";
    }
  }
  // A damaged count proves nothing, so only a readable -1 is taken as the mark.
  if (size == 0 && !entry_count.damaged && entry_count.value == -1) {
    return now + ", but LXSCHED.DAT marks the batch as posted" + way_back +
           "the newest snapshot that holds it (lxtools snapshots lists them).";
  }
  return std::nullopt;
}

}  // namespace lx::data
