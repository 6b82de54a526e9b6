#pragma once
// LXCLIENT, the client master list: adding client ledger records, the
// duplicate check of file numbers and the printed client list, finding and
// correcting records, closing files and correcting their money totals.

namespace lx {
class Host;
}

namespace lx::clients {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);

}  // namespace lx::clients
