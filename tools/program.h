#pragma once
// LXTOOLS, the office's own file tool: a full-screen reader of the four data
// files and a check of the rules they keep, started from the main menu's
// utility area. It never writes to the data files.

namespace lx {
class Host;
}

namespace lx::tools {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);

}  // namespace lx::tools
