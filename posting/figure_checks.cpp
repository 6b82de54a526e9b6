// Before anything is written: every figure the posting reads, and every
// result it works out from them, must be a finite number. A NaN or an Inf
// would be carried into the ledger record and every posting after it.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "books/posting_figures.h"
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

std::optional<std::string> unfinite_group(PostingSession& session, const ClientGroup& group) {
  const data::ClientLedger client = session.ledger.read(group.ledger_record);
  std::vector<data::NumberedEntry> entries;
  const std::span<const data::DailyEntry> decoded = session.entries_of(group);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    entries.push_back({session.entry_index[group.first_row + i].record_no, &decoded[i]});
  }
  const data::PostingRates rates{session.rates_in_force.mileage_rate, session.rates_in_force.markup_percent};
  if (const auto problem = data::unpostable_figure(client, group.ledger_record, entries, rates)) return problem->text();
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
