#pragma once
// Runs a program of the suite on the real terminal: sets the terminal up, runs
// the program, and on its end starts the next program by exec (terminal kept
// as it is), ends to the shell (terminal restored), or reports a run-time
// error (terminal restored, message on standard error, non-zero exit).

#include "platform/host.h"

namespace lx {

// The whole of a program's main():
// `return lx::run_on_terminal(lx::mainmenu::run, argc, argv);`
// --help and --version are answered without a terminal; any other argument
// is refused (exit status 2).
int run_on_terminal(ProgramEntry program, int argc = 1, char** argv = nullptr);

}  // namespace lx
