#pragma once
// The three searches of record selection: by a part of the name, by a part of
// the file number, and for closed files. Each lists the records it finds, eight
// lines a page, and comes back to record selection.

namespace lx::clients {

struct ClientRun;

enum class SearchKind { Name, FileNumber, ClosedFiles };

void search_records(ClientRun& run, SearchKind kind);

}  // namespace lx::clients
