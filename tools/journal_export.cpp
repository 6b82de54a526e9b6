// lxtools export journal: the posting history as one journal the accountant
// opens, starting from every live client's balance due before its first
// posting, so that each client's receivable ends at the balance due the
// client file holds.

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "records/client_ledger.h"
#include "records/data_location.h"
#include "safekeeping/posting_journal.h"
#include "books/posting_history.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "tools/office_export.h"

namespace lx::tools {
namespace {

constexpr std::string_view kReceivable = "assets:receivable:";

// One live client: where its receivable starts and ends.
struct ClientBooks {
  std::string account;
  data::Cents opening = 0;
  data::Cents posted = 0;  // what the history moved its receivable by
  std::optional<data::Cents> due;  // the client file's balance due, when it reads as money
};

data::CalendarDate today() {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::vector<ClientBooks> client_books(const OfficeView& office, const data::HistoryReading& history,
                                      ExportReport& report) {
  const int live = office.live_count(DataFile::Ledgers);
  const std::uint64_t in_file =
      office.ledgers ? data::whole_records(office.ledgers->size(), data::ClientLedger::kLength) : 0;
  // One pass over the history for every client: each record's first opening
  // and what its transactions moved the receivable by.
  const auto clients = static_cast<std::size_t>(std::max(0, live));
  std::vector<std::optional<data::Cents>> first_opening(clients + 1);
  for (const data::HistoryClientStart& start : history.client_starts) {
    if (start.record_no >= 1 && static_cast<std::size_t>(start.record_no) <= clients &&
        !first_opening[static_cast<std::size_t>(start.record_no)]) {
      first_opening[static_cast<std::size_t>(start.record_no)] = start.opening;
    }
  }
  std::vector<data::Cents> moved(clients + 1, 0);
  for (const data::HistoryTransaction& transaction : history.transactions) {
    if (transaction.record_no < 1 || static_cast<std::size_t>(transaction.record_no) > clients) continue;
    for (const data::HistoryPosting& posting : transaction.postings) {
      if (posting.account.starts_with(kReceivable)) moved[static_cast<std::size_t>(transaction.record_no)] += posting.amount;
    }
  }
  std::vector<ClientBooks> books;
  for (int record = 1; record <= live && static_cast<std::uint64_t>(record) <= in_file; ++record) {
    const data::ClientLedger client = data::ClientLedger::decode(
        office.ledgers->record(static_cast<std::uint64_t>(record), data::ClientLedger::kLength));
    ClientBooks client_books;
    client_books.due = data::printed_cents(client.balance_due, Precision::Double);
    if (!client_books.due) {
      report.left_out.push_back("LXACCTS.DAT record " + std::to_string(record) +
                                ": the balance due is not an amount (left out)");
    }
    client_books.account = data::receivable_account(client.file_number, client.ledger_name);
    // The balance the sheet printed before the client's first posting.
    const auto r = static_cast<std::size_t>(record);
    client_books.opening = first_opening[r].value_or(client_books.due.value_or(0));
    client_books.posted = moved[r];
    books.push_back(std::move(client_books));
  }
  return books;
}

}  // namespace

void refuse_office_file(const OfficeView& office, const std::filesystem::path& file) {
  const std::filesystem::path& data = office.resolved.directory;
  const std::filesystem::path own[] = {
      data::posting_history_path(data),
      data::data_file_path(data, data::kLedgerFileName),
      data::data_file_path(data, data::kRatesFileName),
      data::data_file_path(data, data::kEntryFileName),
      data::posting_journal_path(data),
      office.location_file.path(),
  };
  std::error_code unknown;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, unknown);
  for (const std::filesystem::path& path : own) {
    std::error_code error;
    if (std::filesystem::weakly_canonical(path, error) == target) {
      throw RuntimeError(file.string() + " is one of the office's own files; nothing was written");
    }
  }
}

ExportReport export_journal(const OfficeView& office, const std::filesystem::path& file) {
  if (!office.resolved.ready()) {
    throw RuntimeError(office.resolved.problem.empty() ? "The data directory is not known" : office.resolved.problem);
  }
  refuse_office_file(office, file);
  ExportReport report;
  const data::HistoryReading history = data::read_posting_history(office.resolved.directory);
  for (const data::HistoryProblem& problem : history.problems) {
    report.left_out.push_back(data::history_problem_line(problem) + " (left out)");
  }
  const std::vector<ClientBooks> books = client_books(office, history, report);

  data::CalendarDate first = today();
  data::CalendarDate last = first;
  if (!history.transactions.empty()) {
    first = last = history.transactions.front().date;
    for (const data::HistoryTransaction& transaction : history.transactions) {
      first = std::min(first, transaction.date);
      last = std::max(last, transaction.date);
    }
  }

  std::string text;
  std::set<std::string> accounts;
  const auto add = [&](const data::HistoryTransaction& transaction) {
    for (const data::HistoryPosting& posting : transaction.postings) accounts.insert(posting.account);
    text += data::transaction_text(transaction);
  };
  data::HistoryTransaction opening{0, first, "", "Opening balances", {}, {}, 0};
  data::Cents opened = 0;
  std::size_t clients_opened = 0;
  for (const ClientBooks& client : books) {
    if (client.opening == 0) continue;
    opening.postings.push_back({client.account, client.opening});
    opened += client.opening;
    ++clients_opened;
  }
  if (!opening.postings.empty()) {
    opening.postings.push_back({"equity:opening balances", -opened});
    add(opening);
  }
  // Each client's receivable under the name the client file gives it now, so
  // that a client renamed since its first posting keeps one account.
  for (data::HistoryTransaction transaction : history.transactions) {
    const auto record = static_cast<std::size_t>(transaction.record_no);
    if (record >= 1 && record <= books.size()) {
      for (data::HistoryPosting& posting : transaction.postings) {
        if (posting.account.starts_with(kReceivable)) posting.account = books[record - 1].account;
      }
    }
    add(transaction);
  }

  // A balance changed in the client file since (by hand, or a posting left
  // out of the history) shows as a difference of its own, never hidden.
  std::size_t differences = 0;
  for (const ClientBooks& client : books) {
    if (!client.due) continue;
    const data::Cents difference = *client.due - client.opening - client.posted;
    if (difference == 0) continue;
    ++differences;
    add({0, last, "", "Balance due changed outside the posting",
         {}, {{client.account, difference}, {"equity:adjustments", -difference}}, 0});
  }

  // Every account and the commodity declared before use, so that a strict
  // reader (hledger check --strict) takes the journal as it is.
  std::string head = "; The office's posting history from " + office.resolved.directory.string() +
                     ",\n; opened with each client's balance due before its first posting.\n\n"
                     "commodity $1000.00\n\n";
  for (const std::string& account : accounts) head += "account " + account + "\n";
  files::replace_file(file, head + "\n" + text);
  std::string said = file.string() + "  " + std::to_string(history.transactions.size()) + " transactions, " +
                     std::to_string(clients_opened) + " opening balances";
  if (differences != 0) said += ", " + std::to_string(differences) + " balances changed outside the posting";
  report.written.push_back(said);
  return report;
}

}  // namespace lx::tools
