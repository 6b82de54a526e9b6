// Loading the ledger index and the batch into memory, in posting order.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "screens/screen_text.h"
#include "screens/section_screens.h"
#include "screens/window.h"
#include "records/table_loading.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {

// Fills the index that check_clients searches through find_ledger_record; clearing it first keeps
// a repeated call from doubling the rows.
Step load_ledgers(PostingSession& session) {
  Host& host = session.host;
  draw_program_frame(host, program_frame());
  show_loading_line(host);
  const std::vector<data::ClientLedger> clients = data::load_ledgers(session.ledger, session.ledger_count);
  session.ledger_index.clear();
  session.ledger_index.reserve(clients.size());
  for (std::size_t n = 1; n <= clients.size(); ++n) {
    const std::string& file_number = clients[n - 1].file_number;
    show_record_being_read(host, static_cast<int>(n));
    // The record number is set before the sort moves the rows: clients[0] is record 1, which
    // leaves 0 free to mean no match.
    session.ledger_index.push_back({file_value_of(file_number), file_number, static_cast<int>(n)});
  }
  show_ledger_sort_screen(host, program_frame());
  sort_ledger_index(session.ledger_index, &host);
  return Step::LoadEntries;
}

// The cached bytes serve any count they already cover, and the file is read again only for a
// larger one. A negative count is taken as 0 and gives an empty span. The span points into the
// cache, so a later, larger read makes it invalid.
std::span<const std::uint8_t> PostingSession::entry_records(int count) {
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0)) * data::DailyEntry::kLength;
  if (entry_records_.size() < wanted) entry_records_ = entry_file.records().read_records(1, count);
  return std::span<const std::uint8_t>(entry_records_).first(wanted);
}

// Works from the bytes entry_records has cached, so load_entries must have run first. The next
// call refills the same buffer: finish with one group's entries before asking for another's.
std::span<const data::DailyEntry> PostingSession::entries_of(const ClientGroup& group) {
  const std::span<const std::uint8_t> records(entry_records_);
  group_entries_.resize(group.entries());
  for (std::size_t i = 0; i < group_entries_.size(); ++i) {
    // The index is sorted but the bytes are still in file order, so the record number leads back
    // to them: record 3 starts at 2 * kLength.
    const auto at = static_cast<std::size_t>(entry_index.at(group.first_row + i).record_no - 1) * data::DailyEntry::kLength;
    data::DailyEntry::decode_into(records.subspan(at, data::DailyEntry::kLength), group_entries_[i]);
  }
  return group_entries_;
}

Step load_entries(PostingSession& session) {
  Host& host = session.host;
  draw_window(host, {2, 2, 24, 78, 1, 15, 1, 0, 0}, " Reading Daily Data into Memory; Please Wait ");
  say(host, 10, 12, kOnBlue, "Putting Daily Data Into Memory.  Reading Record # ");
  session.entry_index.clear();
  const int n = session.entry_count;
  const std::span<const std::uint8_t> records = session.entry_records(n);
  if (n > 0) session.entry_index.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const std::span<const std::uint8_t> record =
        records.subspan(static_cast<std::size_t>(k - 1) * data::DailyEntry::kLength, data::DailyEntry::kLength);
    say_number(host, 10, 65, kOnBlue, static_cast<double>(k));
    session.entry_index.push_back({k, data::DailyEntry::decode_text(record, &data::DailyEntry::file_number),
                                   data::DailyEntry::decode_text(record, &data::DailyEntry::day), 0});
  }
  session.batch = data::identify_batch(records, n);

  show_shell_sorts_screen(host, program_frame());
  // This sort comes first because the day sort and the grouping compare only neighbouring rows.
  // The groups come last because they hold row positions.
  sort_entries_by_file_number(session.entry_index, &host);
  // The screen is drawn again before each client's sort of days; the sorts
  // themselves draw nothing, so after the first drawing the page is already
  // what every later one would make it.
  bool sorts_screen_drawn = false;
  sort_days_within_clients(session.entry_index, [&] {
    if (!sorts_screen_drawn) show_shell_sorts_screen(host, program_frame());
    sorts_screen_drawn = true;
  });
  session.groups = number_groups(session.entry_index);
  return Step::CheckClients;
}

}  // namespace lx::posting
