// Before anything is written: every figure the posting reads, and every
// result it works out from them, must be a finite number. A NaN or an Inf
// would be carried into the ledger record and every posting after it.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/number_text.h"
#include "posting/posting_session.h"
#include "records/field_codec.h"

namespace lx::posting {
namespace {

std::string stored_field(std::string_view file, int record, std::string_view field) {
  return std::string(file) + " record " + std::to_string(record) + " " + std::string(field);
}

std::optional<std::string> unfinite_rate(const RatesInForce& rates) {
  for (const auto& [field, value] :
       {std::pair{"mileage_rate", rates.mileage_rate}, std::pair{"markup_percent", rates.markup_percent}}) {
    if (!std::isfinite(value)) {
      return stored_field(data::kRatesFileName, data::kRatesRecord, field) + ": " +
             bare_number_text(value, Precision::Single) + " is not a finite number";
    }
  }
  return std::nullopt;
}

// The client's stored totals the sheet carries on (in singles, as it keeps them).
std::optional<std::string> unfinite_client(const data::ClientLedger& client, int record) {
  const std::array<std::pair<std::string_view, double>, 4> carried{{
      {"balance_due", client.balance_due},
      {"total_hours", client.total_hours},
      {"last_line", client.last_line},
      {"total_dollars", client.total_dollars},
  }};
  for (const auto& [field, value] : carried) {
    const std::string name = stored_field(data::kLedgerFileName, record, field);
    if (!std::isfinite(value)) return name + ": " + bare_number_text(value, Precision::Double) + " is not a finite number";
    if (field != "total_dollars" && !std::isfinite(static_cast<float>(value))) {
      return name + ": " + bare_number_text(value, Precision::Double) + " is beyond what a ledger sheet carries";
    }
  }
  return std::nullopt;
}

std::optional<std::string> unfinite_entry_field(const data::DailyEntry& entry, int record) {
  for (const auto& [field, value] : {std::pair{"hours", entry.hours}, std::pair{"hourly_rate", entry.hourly_rate},
                                     std::pair{"amount", entry.amount}}) {
    if (!std::isfinite(value)) {
      return stored_field(data::kEntryFileName, record, field) + ": " + bare_number_text(value, Precision::Single) +
             " is not a finite number";
    }
  }
  return std::nullopt;
}

std::optional<std::string> unfinite_group(PostingSession& session, const ClientGroup& group) {
  const data::ClientLedger client = session.ledger.read(group.ledger_record);
  if (auto problem = unfinite_client(client, group.ledger_record)) return problem;
  PostingTotals totals;
  totals.running_balance = static_cast<float>(client.balance_due);
  totals.hours_total = static_cast<float>(client.total_hours);
  totals.sheet_line = static_cast<float>(client.last_line);
  const std::string of_client =
      " of client " + data::trim_trailing_blanks(client.file_number) + " (LXACCTS.DAT record " +
      std::to_string(group.ledger_record) + ")";
  for (std::size_t r = group.first_row; r <= group.last_row; ++r) {
    const int record_no = session.entry_index[r].record_no;
    const data::DailyEntry entry = session.entry_file.read(record_no);
    if (auto problem = unfinite_entry_field(entry, record_no)) return problem;
    if (const auto what = add_entry_without_printing(entry, session.rates_in_force, totals)) {
      return std::string(data::kEntryFileName) + " record " + std::to_string(record_no) + ": " + std::string(*what) +
             of_client + " it makes would not be a finite number";
    }
  }
  // A finite double total gains a finite single's dollars without overflowing.
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unfinite_figure(PostingSession& session) {
  if (auto problem = unfinite_rate(session.rates_in_force)) return problem;
  // The clients a stopped posting already posted are written as its journal holds them.
  for (std::size_t g = session.already_posted.size(); g < session.groups.size(); ++g) {
    if (auto problem = unfinite_group(session, session.groups[g])) return problem;
  }
  return std::nullopt;
}

}  // namespace lx::posting
