#pragma once
// The backup screen on the way out of the suite: F1 backs the office's files
// up into a new dated folder under the backup folder, F2 changes that
// folder (kept in the program directory), F3 ends.

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Returns when F3 is tapped, with the screen cleared and blinking on.
void run_backup_screen(Host& host);

}  // namespace lx::mainmenu
