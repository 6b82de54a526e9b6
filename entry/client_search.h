#pragma once
// The name and number searches of the file number prompt: they list the
// clients whose name or file number holds a piece of text, nine a page, so
// the operator can note the number and type it.

#include "entry/entry_session.h"

namespace lx::entry {

enum class SearchBy { Name, FileNumber };

void search_clients(EntrySession& run, SearchBy by);

}  // namespace lx::entry
