/*
 * Orders the batch and the ledger index, cuts the batch into client groups and matches a file
 * number to a ledger record. The entry steps build on each other: the text sort brings equal file
 * numbers together, the day sort works inside runs of equal value, and the grouping notes the
 * final positions. The ledger lookup needs its index already in ascending order of value.
 */
#include "posting/batch_tables.h"

#include <cmath>

#include "screens/shell_sort.h"
#include "platform/number_text.h"

namespace lx::posting {

float file_value_of(std::string_view file_number) { return static_cast<float>(text_value(file_number)); }

void sort_ledger_index(std::vector<LedgerRow>& rows, Host* gaps) {
  shell_sort(rows, [](const LedgerRow& row) { return row.file_value; }, gaps);
}

void sort_entries_by_file_number(std::vector<EntryRow>& rows, Host* gaps) {
  shell_sort(rows, [](const EntryRow& row) -> const std::string& { return row.file_number; }, gaps);
}

void sort_days_within_clients(std::vector<EntryRow>& rows, const std::function<void()>& before_run) {
  struct DayAndRecord {
    std::string day;
    int record_no = 0;
  };
  const std::size_t n = rows.size();
  // The client's value of row r (from 1), read once a row; row n + 1 is the end marker, worth 0.
  std::vector<float> client_value(n + 2, 0.0F);
  for (std::size_t r = 1; r <= n; ++r) client_value[r] = std::fabs(file_value_of(rows[r - 1].file_number));

  std::vector<DayAndRecord> work;
  std::size_t run_length = 0;
  for (std::size_t r = 1; r <= n; ++r) {
    ++run_length;
    const std::size_t run_size = run_length;
    if (client_value[r] == 0) {
      run_length = 0;
      continue;
    }
    if (work.size() < run_length) work.resize(run_length);
    work[run_length - 1] = {rows[r - 1].day, rows[r - 1].record_no};
    // The end marker closes the last run too: with n = 3, row 3 is compared with slot 4, whose 0
    // differs from any value that gets this far.
    if (client_value[r] == client_value[r + 1]) continue;

    run_length = 0;
    if (run_size < 2) continue;
    if (before_run) before_run();
    std::vector<DayAndRecord> run(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(run_size));
    shell_sort(run, [](const DayAndRecord& row) { return text_value(row.day); });
    // Only the day and the record move: the file numbers stay in their rows.
    for (std::size_t k = 0; k < run_size; ++k) {
      // With r = 5 and run_size = 3 this fills rows[2] to rows[4], the run ending at row 5 counted
      // from 1.
      EntryRow& target = rows[r - run_size + k];
      target.day = run[k].day;
      target.record_no = run[k].record_no;
    }
  }
}

// A group starts wherever the stored text changes, even if the numeric value does not. Its
// ledger_record stays 0 until check_clients looks it up.
std::vector<ClientGroup> number_groups(std::vector<EntryRow>& rows) {
  std::vector<ClientGroup> groups;
  if (rows.empty()) return groups;
  int group_count = 1;
  rows[0].group_no = 1;
  groups.push_back({1, 0, 0, rows[0].file_number, 0});
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].file_number != rows[r - 1].file_number) {
      ++group_count;
      groups.push_back({group_count, r, r, rows[r].file_number, 0});
    }
    rows[r].group_no = group_count;
    groups.back().last_row = r;
  }
  return groups;
}

int find_ledger_record(std::span<const LedgerRow> sorted_index, std::string_view file_number) {
  const float wanted = file_value_of(file_number);
  int first_equal = 0;
  for (const LedgerRow& row : sorted_index) {
    if (row.file_value < wanted) continue;
    if (row.file_value != wanted) break;
    if (row.file_number == file_number) return row.record_no;
    // Used only if no text matches: with equal values in records 4 and 9, in that order, matching
    // text on 9 gives 9, otherwise 4.
    if (first_equal == 0) first_equal = row.record_no;
  }
  return first_equal;
}

}  // namespace lx::posting
