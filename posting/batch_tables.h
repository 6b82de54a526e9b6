#pragma once
// The posting's tables: the ledger index by numeric file value, the batch's
// entries in client order and, within each client, in day order, and the
// client groups they form. Pure, apart from the gaps a sort may show.

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lx {
class Host;
}

namespace lx::posting {

// One ledger record: its file number's numeric value (a single, as the
// posting compares it), the file number as stored and its record number.
struct LedgerRow {
  float file_value = 0;
  std::string file_number;
  int record_no = 0;
};

// One live entry of the batch.
struct EntryRow {
  int record_no = 0;
  std::string file_number;  // 5 characters as stored
  std::string day;          // 2 characters as stored
  int group_no = 0;
};

// The entries of one client: rows first_row..last_row (0-based) of the
// entry index, and the ledger record they post to (0 when none matches).
struct ClientGroup {
  int group_no = 0;
  std::size_t first_row = 0;
  std::size_t last_row = 0;
  std::string file_number;
  int ledger_record = 0;
  std::size_t entries() const { return last_row - first_row + 1; }
};

// The numeric value of a stored file number, as the posting compares it.
float file_value_of(std::string_view file_number);

// Ascending by file value; equal values come out in the order the suite's
// Shell sort leaves them. Gaps are shown on `gaps` when given.
void sort_ledger_index(std::vector<LedgerRow>& rows, Host* gaps);
// Ascending by the file number's text, by character code.
void sort_entries_by_file_number(std::vector<EntryRow>& rows, Host* gaps);
// Each run of rows whose file numbers have the same numeric value is put in
// the numeric order of its days; `before_run` is called before each run of
// two or more rows is sorted (to show its screen). Rows whose file number is
// worth 0 stay where they are.
void sort_days_within_clients(std::vector<EntryRow>& rows, const std::function<void()>& before_run);
// Numbers the groups (rows with the same five characters of file number
// following each other share one) and gives them in order.
std::vector<ClientGroup> number_groups(std::vector<EntryRow>& rows);

// The ledger record of a group's file number: the first row of the sorted
// index with the same numeric value, the one whose stored text is the same
// where several share the value (the daily input stored that text). 0 when
// no ledger record has the value.
int find_ledger_record(std::span<const LedgerRow> sorted_index, std::string_view file_number);

}  // namespace lx::posting
