#pragma once
// LXENTRY, the daily input: every charge and receipt of the office is typed
// here, valued at the rates in force, printed on the raw-input audit trail
// and stored in the batch that waits to be posted.

namespace lx {
class Host;
}

namespace lx::entry {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);

}  // namespace lx::entry
