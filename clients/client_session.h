#pragma once
// The run state of the client master list and the steps that hand over to
// each other. Each step does its screens and returns the next step; the
// program loops over them, so a long session never deepens the stack.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"
#include "records/client_lookup.h"
#include "records/rate_record.h"

namespace lx {
class Host;
}

namespace lx::clients {

// The columns of the client list's widest line, for the printer's pitch: a
// later page's heading, "Page <n>   <title><date> <time>" from column 17.
inline constexpr int kClientListColumns = 109;

enum class Step {
  OpeningQuestion,
  Adding,
  Check,
  ListDecision,
  SelectionWithMainWindow,
  Selection,
  RecordEditor,
  FinancialEditor,
  OtherChanges,
  ReturnQuestion,
  End,
};

struct ClientSession {
  ClientSession(Host& run_host, data::LedgerFile& ledger_file, data::RatesFile& rates_file, int count,
                std::filesystem::path directory)
      : host(run_host), ledger(ledger_file), rates(rates_file), ledger_count(count), data_directory(std::move(directory)) {}

  Host& host;
  data::LedgerFile& ledger;
  data::RatesFile& rates;

  // Number of client ledger records; every change is stored at once.
  int ledger_count;
  // Where the posting history is, which takes a balance changed here.
  std::filesystem::path data_directory;
  // The list must be treated as holding errors (duplicates, or corrections
  // not yet declared finished).
  bool list_errors = false;
  // Record selection was entered since the last check.
  bool changes_made = false;
  // The record being edited, and its number.
  data::ClientLedger record;
  int selected = 0;
  // File numbers in file-number order after the check; grows with the file.
  std::vector<data::FileNumberKey> file_keys;
  // The file numbers were loaded by a check and no record was written since.
  bool keys_current = false;
};

// Another client the daily input would take for a typed file number, which
// makes the number unusable for this one (record 0 when there is none).
struct SharedFileValue {
  int record_number = 0;
  std::string file_number;  // that client's, without trailing blanks
  std::string ledger_name;
};
SharedFileValue client_sharing_file_value(const ClientSession& run, std::string_view typed, int own_record);

// The steps, one screen flow each.
Step opening_question(ClientSession& run);
Step add_client(ClientSession& run);
Step check_file_numbers(ClientSession& run);
Step list_decision(ClientSession& run);
Step record_selection(ClientSession& run, bool draw_main);
Step record_editor(ClientSession& run);
Step financial_editor(ClientSession& run);
Step other_changes_question(ClientSession& run);
Step return_question(ClientSession& run);

}  // namespace lx::clients
