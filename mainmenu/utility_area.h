#pragma once
// The utility area behind the hidden key: it offers the office's file tool.

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Starts "LXTOOLS.EXE" reading the file a key 1 to 4 names (does not return), or returns on 5 to 9 so
// the menu can show its notice screen again; every other key is ignored.
void run_utility_area(Host& host);

}  // namespace lx::mainmenu
