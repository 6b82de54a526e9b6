#pragma once
// LXTOOLS, the office's own file tool: a full-screen reader of the four data
// files and a check of the rules they keep, started from the main menu's
// utility area. It never writes to the data files.

#include "platform/host.h"
#include "tools/office/office_view.h"

namespace lx::tools {

// Runs until it starts "LXMAIN.EXE" again.
void run(Host& host);
// The same run opened on one file's records (as the utility area's keys 1 to
// 4 start it), whose way back is the main menu.
ProgramEntry reader_of(DataFile file);

}  // namespace lx::tools
