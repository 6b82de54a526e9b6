#pragma once
// LXLISTS, the sorted account listings: every client on one line with its
// balance due, sorted by file number, name or payment responsibility. It only
// reads.

namespace lx {
class Host;
}

namespace lx::listings {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);

}  // namespace lx::listings
