#pragma once
// The backup screen on the way out of the suite. It offers three function
// keys, of which only F3 (end with no backup) does anything.

namespace lx {
class Host;
}

namespace lx::mainmenu {

// Returns when F3 is tapped, with the screen cleared and blinking on.
void run_backup_screen(Host& host);

}  // namespace lx::mainmenu
