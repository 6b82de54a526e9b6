#pragma once
// The three searches of record selection: by a part of the name, by a part of
// the file number, and for closed files. Each lists the records it finds, eight
// lines a page, and comes back to record selection.

#include "records/client_ledger.h"

namespace lx {
class Host;
}

namespace lx::clients {

enum class SearchKind { Name, FileNumber, ClosedFiles };

// Searches client records 1 to `ledger_count` of the file.
void search_records(Host& host, const data::LedgerFile& ledger, int ledger_count, SearchKind kind);

}  // namespace lx::clients
