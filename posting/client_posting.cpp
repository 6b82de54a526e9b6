// One client: its sheet printed and its ledger record brought up to date.

#include <span>

#include "platform/host.h"
#include "posting/posting_session.h"
#include "posting/sheet_preparation.h"

namespace lx::posting {

Step post_client(PostingSession& session) {
  Host& host = session.host;
  const ClientGroup& group = session.groups[static_cast<std::size_t>(session.next_group - 1)];
  PostingTotals totals;
  show_advice_screen(host);

  data::ClientLedger client = session.ledger.read(group.ledger_record);
  totals.hours_total = static_cast<float>(client.total_hours);
  totals.sheet_line = static_cast<float>(client.last_line);
  prepare_sheet(host, client, group.entries(), totals);
  show_please_wait(host);

  const data::ClientLedger as_read = client;
  const std::span<const data::DailyEntry> entries = session.entries_of(group);
  print_opening_lines(host, client, session.rates_in_force, totals);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    print_entry_line(host, entries[i], session.rates_in_force, totals);
    show_position(host, group.first_row + i + 1);
  }
  print_closing_lines(host, client, totals);

  client.balance_due = totals.running_balance;
  client.last_line = totals.sheet_line;
  client.total_hours = totals.hours_total;
  client.total_dollars = client.total_dollars + static_cast<double>(totals.dollars_this_run);
  // The history has the client's transactions before the journal says the
  // client is posted: a resumed run finds them there and does not add them again.
  append_client_history(session, group, as_read, client.balance_due, entries);
  session.reached(WritePoint::HistoryAppended);
  // The journal holds the new record on the disk before the ledger changes,
  // so a stop between the two can never post this client twice.
  if (!session.journal) session.journal.emplace(session.data_directory, session.batch);
  session.journal->append(group.group_no, group.ledger_record, client.encode());
  session.reached(WritePoint::JournalAppended);
  session.ledger.write(group.ledger_record, client);
  session.reached(WritePoint::LedgerWritten);

  ++session.next_group;
  return session.next_group <= static_cast<int>(session.groups.size()) ? Step::PostClient : Step::EndOfRun;
}

}  // namespace lx::posting
