#pragma once
// Finding clients among the ledger records: the indexes the programs sort and
// search (by the file number as stored, or by its numeric value), the look-up
// by numeric value the daily input uses, and the substring search over names
// and file numbers. Pure: the records are loaded first (load_ledgers).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"

namespace lx::data {

// One client's file number exactly as stored, and its record number.
struct FileNumberKey {
  std::string file_number;
  int record_number = 0;
};

// One client's file number read as a number (a single, as the posting keeps
// it), and its record number.
struct FileValueKey {
  float file_value = 0;
  int record_number = 0;
};

// Element i is record i + 1, in record order.
std::vector<FileNumberKey> file_number_index(std::span<const ClientLedger> ledgers);
std::vector<FileValueKey> file_value_index(std::span<const ClientLedger> ledgers);

// A file number as the daily input compares it: its numeric value truncated to
// a whole number, so "12", "0012" and "12.7" are the same client and a text
// without a leading number is 0.
double whole_file_value(std::string_view file_number);

// The first row (1-based) of `index` whose file number has the same whole
// value as `typed`, or 0 when none has.
int find_by_whole_value(std::span<const FileNumberKey> index, std::string_view typed);

// The first record (1-based) other than `own_record` whose file number the
// daily input would take for `file_number` (the same whole value), or 0 when
// none would: two such clients could never be told apart when typing entries.
int record_sharing_file_value(std::span<const ClientLedger> ledgers, std::string_view file_number, int own_record);

// Which text a search looks in.
enum class LedgerText { Name, FileNumber, Status };

// The record numbers (1-based, in record order) whose text holds `text`,
// compared exactly (case and trailing blanks count); an empty text is in
// every record.
std::vector<int> records_containing(std::span<const ClientLedger> ledgers, LedgerText where,
                                    std::string_view text);

}  // namespace lx::data
