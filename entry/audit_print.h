#pragma once
// The raw-input audit trail: the run header, one line per stored entry (the
// entry's record is filled from the same values as its line), the paper
// change when a sheet is full, and the closing line of the run.

#include "sections/entry_storing.h"
#include "entry/entry_session.h"

namespace lx::entry {

void print_run_header(EntrySession& run);
// Prints the entry's line and stores the entry after it, as every way into
// the batch does (sections/entry_storing.h).
StoredEntry print_and_store_entry_line(EntrySession& run);
// Counts the line on the sheet; a full sheet is ejected and changed.
void count_sheet_line(EntrySession& run);
void print_closing_line(EntrySession& run);

}  // namespace lx::entry
