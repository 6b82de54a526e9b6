#pragma once
// Running a program on the scripted host until it waits for a key the script
// does not hold, so a test can look at the screen it waits on.

#include <string>

#include "platform/scripted_host.h"

namespace lx::testing {

// The page dump the program waits on. A run that ends instead fails the test
// (naming what it started or the error it stopped on) and gives "".
std::string run_until_waiting(ProgramEntry program, ScriptedHost& host);

}  // namespace lx::testing
