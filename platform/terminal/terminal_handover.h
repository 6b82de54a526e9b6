#pragma once
// What one program of the suite hands to the next one it starts by exec: the
// terminal's descriptor (still raw, still on the alternate screen) and the
// terminal modes to give back at the very end, carried in the environment.

#include <termios.h>

#include <optional>

namespace lx::terminal {

struct Handover {
  int fd = -1;
  termios cooked{};
};

// What the previous program handed on, removed from the environment so that
// programs started from here (a print command) do not see it.
std::optional<Handover> take_handover();
// Gives the terminal back as the handover says it was, when no host took it over.
void give_back(const Handover& handover);
// Puts the handover into the environment for the program about to be exec'd.
void publish_handover(const Handover& handover);

}  // namespace lx::terminal
