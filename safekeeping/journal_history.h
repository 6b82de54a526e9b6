#pragma once
// The recovery journal read against the posting history. The posting appends
// a client's history block, then its journal record, then its ledger record:
// so the history holds every client the journal holds, and at most one more,
// its last block, whose ledger record the stop left as it was. Anything else
// (a journal emptied, cut or removed by hand, a history cut short) would make
// a finishing run post clients twice or leave them out of the books.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "books/posting_history.h"
#include "safekeeping/posting_journal.h"

namespace lx::data {

// The clients of `batch` the history shows posted since that batch's last
// closing line (or, when that line ends the history, up to it), one per
// group, in group order.
std::vector<HistoryClientStart> history_clients_of(const HistoryReading& history, BatchIdentity batch);

// The balance due a ledger record holds now, for telling a client whose
// block was appended but whose record was never written.
using BalanceOfRecord = std::function<std::optional<double>(int record_no)>;

// Why the journal's clients (none when it is absent or empty) and the
// history's clients of `batch` cannot both be right, naming the clients each
// holds; none when they agree.
std::optional<std::string> journal_history_disagreement(const HistoryReading& history, BatchIdentity batch,
                                                        std::span<const JournalEntry> journal,
                                                        const BalanceOfRecord& balance_of);

}  // namespace lx::data
