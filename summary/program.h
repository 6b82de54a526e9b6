#pragma once
// LXSUMM, the account summaries: what the clients owe, in file-number order,
// as positive balances only, all balances, or zero and credit balances only,
// each balance above the office's flag amount marked. It only reads.

namespace lx {
class Host;
}

namespace lx::summary {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);

}  // namespace lx::summary
