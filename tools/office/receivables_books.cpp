// The clients' accounts read for the statements and the aged list: the
// client file and the posting history, with what cannot be read named.

#include "books/posting_history.h"
#include "records/client_ledger.h"
#include "records/rate_record.h"
#include "tools/office/receivables_books.h"

#include "records/client_lookup.h"

namespace lx::tools {

// Decodes the live clients, reads the history and lets client_accounts join the two. Problems are
// gathered without stopping, so the accounts are filled even when problems is not empty, and the
// caller has to look at both.
ReceivablesBooks read_receivables(const OfficeView& office, const data::CalendarDate& today) {
  ReceivablesBooks books;
  const int live = office.live_count(DataFile::Ledgers);
  const std::uint64_t in_file =
      office.ledgers ? data::whole_records(office.ledgers->size(), data::ClientLedger::kLength) : 0;
  std::vector<data::ClientLedger> ledgers;
  ledgers.reserve(static_cast<std::size_t>(std::max(live, 0)));
  // Stops at the smaller of the count and the whole records in the file. A shortfall adds no
  // problem line here; office_refusal is what compares the two.
  for (int record = 1; record <= live && static_cast<std::uint64_t>(record) <= in_file; ++record) {
    ledgers.push_back(data::ClientLedger::decode(
        office.ledgers->record(static_cast<std::uint64_t>(record), data::ClientLedger::kLength)));
    // The record stays in the list although its balance is unusable; only the problem line marks
    // it.
    if (!data::printed_cents(ledgers.back().balance_due, Precision::Double)) {
      books.problems.push_back(std::string(data::kLedgerFileName) + " record " + std::to_string(record) +
                               ": the balance due is not an amount");
    }
  }
  books.history = data::read_posting_history(office.resolved.directory);
  for (const data::HistoryProblem& problem : books.history.problems) {
    books.problems.push_back(data::history_problem_line(problem));
  }
  books.accounts = data::client_accounts(ledgers, books.history, today);
  if (office.rates) {
    const data::RateRecord rates = data::RateRecord::from_bytes(
        office.rates->record(static_cast<std::uint64_t>(data::kRatesRecord), data::RateRecord::kLength));
    books.billing_month = data::first_of_month(rates.rate_month(), rates.rate_year());
  }
  return books;
}

// Goes through all the accounts by text before trying numbers, so "12" finds client 12 even when
// 0012 stands earlier. The pointer leads into the caller's vector and holds only while that is
// unchanged.
const data::ClientAccount* named_account(const std::vector<data::ClientAccount>& accounts, std::string_view typed) {
  for (const data::ClientAccount& account : accounts) {
    if (account.file_number == typed) return &account;
  }
  const double value = data::whole_file_value(typed);
  // Zero counts as no number here, so a client numbered 0000 is found only by its exact text.
  if (value == 0) return nullptr;
  for (const data::ClientAccount& account : accounts) {
    if (data::whole_file_value(account.file_number) == value) return &account;
  }
  return nullptr;
}

}  // namespace lx::tools
