#pragma once
// LXMAIN, the suite's entry point: the notice screen, the seven-item menu, and
// starting the section programs, the setup, the backup screen and the utility area.

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Runs until a section program is started or the suite is ended.
void run(Host& host);

}  // namespace lx::mainmenu
