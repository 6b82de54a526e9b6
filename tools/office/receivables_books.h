#pragma once
// The clients' accounts as the statements and the aged list read them, from
// the files as the file tool opens them (nothing is written).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/client_accounts.h"
#include "tools/office/office_view.h"

namespace lx::tools {

struct ReceivablesBooks {
  std::vector<data::ClientAccount> accounts;  // the live clients, in record order
  data::HistoryReading history;               // what the accounts were read from
  // The first day of the billing month in force, when the rates name one.
  std::optional<data::CalendarDate> billing_month;
  // What cannot be read, one line each as the check names it: a statement
  // made from it could tell a client a wrong balance.
  std::vector<std::string> problems;
};

// The account a file number names: the same text, else the same number (as
// the daily input finds a client: 12 finds 0012); none when no client has it.
const data::ClientAccount* named_account(const std::vector<data::ClientAccount>& accounts, std::string_view typed);

// Reads the office's accounts; the data directory must be resolved.
// A balance the client file holds otherwise than the history's end is dated
// `today` (books/client_accounts.h).
ReceivablesBooks read_receivables(const OfficeView& office, const data::CalendarDate& today);

}  // namespace lx::tools
