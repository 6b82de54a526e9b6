// lxtools export journal: the posting history as one journal the accountant
// opens, starting from every live client's balance due before its first
// posting, so that each client's receivable ends at the balance due the
// client file holds. The openings and the changes outside the posting are
// the clients' accounts as the books derive them, as the statements show them.

#include <algorithm>
#include <set>
#include <string>

#include "books/posting_history.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "tools/exports/journal_export.h"
#include "tools/office/receivables_books.h"

namespace lx::tools {

ExportReport export_journal(const OfficeView& office, const std::filesystem::path& file,
                            const data::CalendarDate& today) {
  if (!office.resolved.ready()) {
    throw RuntimeError(office.resolved.problem.empty() ? "The data directory is not known" : office.resolved.problem);
  }
  refuse_office_file(office, file);
  ExportReport report;
  const ReceivablesBooks books = read_receivables(office, today);
  for (const std::string& problem : books.problems) report.left_out.push_back(problem + " (left out)");
  const data::HistoryReading& history = books.history;

  data::CalendarDate first = today;
  if (!history.transactions.empty()) {
    first = history.transactions.front().date;
    for (const data::HistoryTransaction& transaction : history.transactions) first = std::min(first, transaction.date);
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
  for (const data::ClientAccount& client : books.accounts) {
    if (client.before_history == 0) continue;
    opening.postings.push_back({client.receivable, client.before_history});
    opened += client.before_history;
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
    if (record >= 1 && record <= books.accounts.size()) {
      for (data::HistoryPosting& posting : transaction.postings) {
        if (posting.account.starts_with(data::kReceivableAccount)) posting.account = books.accounts[record - 1].receivable;
      }
    }
    add(transaction);
  }

  // A balance changed outside the posting (by hand, or a posting left out of
  // the history) shows as a difference of its own, never hidden.
  std::size_t differences = 0;
  for (const data::ClientAccount& client : books.accounts) {
    for (const data::AccountMovement& movement : client.movements) {
      if (movement.kind != data::MovementKind::OutsidePosting) continue;
      ++differences;
      add({0, movement.date, "", movement.subject,
           {}, {{client.receivable, movement.amount}, {"equity:adjustments", -movement.amount}}, 0});
    }
  }

  // Every account, the commodity (with the format every reader takes) and the
  // hours tag of the comments declared before use, so that the strict and
  // pedantic readers of both usual ledger tools take the journal as it is.
  std::string head = "; The office's posting history from " + office.resolved.directory.string() +
                     ",\n; opened with each client's balance due before its first posting.\n\n"
                     "commodity $\n    format $1000.00\n\ntag hours\n\n";
  for (const std::string& account : accounts) head += "account " + account + "\n";
  files::replace_file(file, head + "\n" + text);
  std::string said = file.string() + "  " + std::to_string(history.transactions.size()) + " transactions, " +
                     std::to_string(clients_opened) + " opening balances";
  if (differences != 0) said += ", " + std::to_string(differences) + " balances changed outside the posting";
  report.written.push_back(said);
  return report;
}

}  // namespace lx::tools
