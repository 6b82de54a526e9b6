#pragma once
// The reminders shown before a section program starts (printer) and before
// the suite ends (backup disks), with bright backgrounds while they show.

#include "mainmenu/menu_state.h"

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Both return once Enter is tapped in the reminder box; blinking is on again.
void show_printer_reminder(Host& host, MenuState& state);
void show_backup_reminder(Host& host, MenuState& state);

}  // namespace lx::mainmenu
