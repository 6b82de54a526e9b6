#pragma once
// Entries whose audit line was printed by a daily input (or an import) that
// stopped before storing them: found at the start, shown to the operator,
// and stored or dropped as the operator says, so paper and batch agree again.

namespace lx::entry {

struct EntrySession;

// Settles every pending entry whose run is gone; pending entries of runs
// still going are left to them.
void settle_unstored_entries(EntrySession& run);

}  // namespace lx::entry
