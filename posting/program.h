#pragma once
// The posting: the batch of daily entries put into client order and printed,
// client by client, on each client's ledger sheet, with the client's ledger
// record brought up to date; the batch is then marked as posted. A run that
// is stopped part-way is finished by the next one through the recovery
// journal, so no client is ever posted twice. Ends by starting the main menu.

#include <functional>

#include "platform/host.h"

namespace lx::posting {

void run(Host& host);

// The points at which a run writes to the office's files, in the order it
// reaches them for each client and at the end.
enum class WritePoint {
  HistoryAppended,  // a client's transactions, or the batch's closing line, are on the disk in the history
  JournalAppended,  // a client's new ledger record is on the disk in the journal
  LedgerWritten,    // the client's ledger record is written
  BeforeCount,      // every client is posted; the count -1 comes next
};
// Told of every write point as the run reaches it (a test stops the run there).
using WriteWatch = std::function<void(WritePoint)>;

void run_watched(Host& host, const WriteWatch& watch);

}  // namespace lx::posting
