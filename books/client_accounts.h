#pragma once
// Each client's account as the posting history tells it: the balance it had
// before its first posting, and every dated movement of its receivable since
// (charges, receipts, the posting's rounding cents, and the changes made to
// the balance due outside the posting, by hand or by a restore), so that the
// account always ends at the balance due the client file holds now.
//
// A change outside the posting is seen where the next posting opens at
// another balance than the history left (dated on that posting's first
// entry), or where the client file's balance differs from the history's end
// (dated on the client's last posting, the last day the history knows).

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "books/posting_history.h"
#include "records/client_ledger.h"

namespace lx::data {

enum class MovementKind {
  Posted,          // an entry the sheet printed: a charge, or a receipt when negative
  NoCharge,        // hours at no charge: no amount
  Rounding,        // the posting's cent between the printed amounts and the balance due
  OutsidePosting,  // the balance due changed outside the posting
};

struct AccountMovement {
  CalendarDate date;
  MovementKind kind = MovementKind::Posted;
  std::string source;   // the entry's source (up to 3 characters), UTF-8
  std::string subject;  // UTF-8
  std::string hours;    // as the history writes it ("1.5"); empty when none
  Cents amount = 0;     // what the receivable moved by: a charge is positive, a receipt negative
};

struct ClientAccount {
  int record_no = 0;
  std::string file_number;     // UTF-8, blanks trimmed
  std::string name;            // UTF-8, blanks trimmed
  std::string responsibility;  // who pays, UTF-8, blanks trimmed
  std::string receivable;      // its receivable account, under the name the client file gives it now
  bool closed = false;
  // The client file's balance due; none when it is not an amount.
  std::optional<Cents> balance_due;
  // The date of the client's first posting in the history; none when never posted.
  std::optional<CalendarDate> first_posting;
  // The balance before that first posting (for a client never posted: its balance due).
  Cents before_history = 0;
  // In date order; movements of one date in the order the history holds them.
  std::vector<AccountMovement> movements;
};

// The live clients (the ledger records in use, element i record i + 1) with
// their accounts, read from the history in one pass. Problems of the history
// itself are the reading's; they are not repeated here.
// A client file that differs from the history's end was changed outside the
// posting some time after it (not in the financial data, which records its
// changes): the difference is dated `today`, never on a day a statement of
// the past has shown, until the next posting records it on its own day.
std::vector<ClientAccount> client_accounts(std::span<const ClientLedger> ledgers, const HistoryReading& history,
                                           const CalendarDate& today);

// Each client's receivable where the history ends, by ledger record: the
// opening of its last block and what the transactions after it moved. The
// blocks of `being_posted` (a posting stopped part-way and now finished) are
// left out. A record the history never names is absent.
std::map<int, Cents> history_balances(const HistoryReading& history, BatchIdentity being_posted);

}  // namespace lx::data
