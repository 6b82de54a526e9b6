#pragma once
// The posting history's text (books/posting_history.h): a client's block as
// the posting appends it, a batch's closing line, a transaction as written.

#include <span>
#include <string>
#include <string_view>

#include "books/history_reading.h"
#include "records/batch_identity.h"
#include "records/calendar_date.h"
#include "records/daily_entry.h"

namespace lx::data {

// A stored text as the history writes it: UTF-8, control characters and runs
// of blanks as single blanks, and ":", ";" made "-" and "," so that it never
// ends an account name or starts a comment.
std::string history_words(std::string_view stored);

// What every client's receivable account begins with.
inline constexpr std::string_view kReceivableAccount = "assets:receivable:";

// The client's receivable: "assets:receivable:" with the file number and the
// name (stored texts), made into one account name the accounting program reads.
std::string receivable_account(std::string_view file_number, std::string_view ledger_name);

// One client of a batch as it is posted.
struct HistoryClient {
  BatchIdentity batch;
  int group_no = 0;     // 1, 2, ... in posting order
  int group_count = 0;  // the batch's clients
  int record_no = 0;    // its ledger record
  std::string file_number;  // as stored in the ledger record
  std::string ledger_name;  // as stored
  double opening_balance = 0;  // the balance due the sheet's opening line prints
  double closing_balance = 0;  // the balance due the posting writes into the ledger record
};

// The client's block: its "; batch" line and one transaction per entry, in
// the order the sheet prints them, then, where the sheet's amounts rounded
// to the cent do not add up to the new balance due to the cent (the sheet
// adds unrounded), a rounding transaction of the difference, so that the
// receivable always ends at the balance due the ledger record holds. An entry
// whose day its month lacks (30 FEB) is dated on the month's last day;
// `fallback` dates one whose day, month and year are no date at all. Either
// way its texts are kept in a comment.
std::string client_history_block(const HistoryClient& client, std::span<const DailyEntry> entries,
                                 float markup_percent, const CalendarDate& fallback);
// The description of a balance due changed outside the posting.
inline constexpr std::string_view kOutsideChange = "Balance due changed outside the posting";

// A client's balance due changed outside the posting (in item 1's financial
// data), as the history takes it on the day: a "; change" line naming the
// record, the balance before and the client, and a transaction of the
// difference against equity:adjustments, so that a later posting finds the
// balance as the history leaves it and dates nothing again.
std::string balance_change_block(int record_no, std::string_view file_number, std::string_view ledger_name,
                                 Cents before, Cents after, const CalendarDate& date);

// The line that closes a batch once every client is appended.
std::string batch_end_block(BatchIdentity batch);

// One transaction as the history writes it, followed by an empty line.
std::string transaction_text(const HistoryTransaction& transaction);

}  // namespace lx::data
