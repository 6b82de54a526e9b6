// The batch written into the posting history, client by client as each is
// posted, then its closing line before the batch is marked as posted.

#include <optional>

#include "books/history_writing.h"
#include "books/posting_history.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {
namespace {

// An entry whose day, month and year are no real date is dated the first of
// the billing month or, failing that, the day of the posting.
data::CalendarDate undated_entries_date(PostingSession& session) {
  const RatesInForce& rates = session.rates_in_force;
  if (const auto first = data::first_of_month(rates.month, rates.year)) return *first;
  const ClockReading now = session.host.clock();
  const data::CalendarDate today{now.year, now.month, now.day};
  return data::is_real_date(today) ? today : data::CalendarDate{2000, 1, 1};
}

data::PostingHistoryWriter& history_writer(PostingSession& session) {
  if (!session.history) session.history.emplace(session.data_directory);
  return *session.history;
}

}  // namespace

void append_client_history(PostingSession& session, const ClientGroup& group, const data::ClientLedger& as_read,
                           double new_balance_due, std::span<const data::DailyEntry> entries) {
  // A balance due changed since the history last had it, other than in the
  // client's financial data (which records it then): a hand edit of the
  // file, a restore without the history. Dated today, as the posting finds it.
  const auto known = session.history_balances.find(group.ledger_record);
  const std::optional<data::Cents> found = data::printed_cents(as_read.balance_due, Precision::Double);
  if (known != session.history_balances.end() && found && *found != known->second) {
    const ClockReading now = session.host.clock();
    history_writer(session).append(data::balance_change_block(group.ledger_record, as_read.file_number,
                                                              as_read.ledger_name, known->second, *found,
                                                              {now.year, now.month, now.day}));
    known->second = *found;
  }
  const data::HistoryClient client{session.batch,
                                   group.group_no,
                                   static_cast<int>(session.groups.size()),
                                   group.ledger_record,
                                   as_read.file_number,
                                   as_read.ledger_name,
                                   as_read.balance_due,
                                   new_balance_due};
  history_writer(session).append(data::client_history_block(client, entries, session.rates_in_force.markup_percent,
                                                             undated_entries_date(session)));
}

void append_batch_end_to_history(PostingSession& session) {
  if (session.groups.empty()) return;
  history_writer(session).append(data::batch_end_block(session.batch));
  session.reached(WritePoint::HistoryAppended);
}

}  // namespace lx::posting
