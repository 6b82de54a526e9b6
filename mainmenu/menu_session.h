#pragma once
// The run of the main menu and the steps that hand over to each other. Each
// step does its screens and returns the next step.

#include "mainmenu/menu_state.h"

namespace lx {
class Host;
}

namespace lx::mainmenu {

enum class Step {
  Notice,        // the opening notice; waits for a key
  Menu,          // the menu screen drawn afresh
  ReadChoice,    // digits explain their item, Enter carries out the pending one, the hidden key opens the utility area
  Utility,       // the utility area, then the notice again
  StartSection,  // the printer reminder and the section program of the pending item
  EndSuite,      // the backup reminder and screen, then back to the system
  Setup,         // the data drive and path, then the notice again
  End,           // the run is over (another program or the system goes on)
};

struct MenuSession {
  Host& host;
  MenuState state;
};

Step show_notice(MenuSession& run);
Step show_menu(MenuSession& run);
Step read_choice(MenuSession& run);
Step open_utility_area(MenuSession& run);
Step start_section(MenuSession& run);
Step end_suite(MenuSession& run);
Step open_setup(MenuSession& run);

}  // namespace lx::mainmenu
