#pragma once
// A print command run through sh, as the printers that hand their output to
// one (`|lp`, LX_PDF_COMMAND) run it: its standard input given, its own
// output kept off the program's screen.

#include <sys/types.h>

#include <string>

namespace lx::terminal {

// Starts `command` with `input` as its standard input. The process, or -1
// with errno set.
pid_t start_print_command(const std::string& command, int input);
// Waits for it to end; its wait status, or -1 with errno set.
int wait_for_print_command(pid_t process);
// "exit status 1", "ended by signal 9": how a command ended, for a message.
std::string exit_reason(int status);

}  // namespace lx::terminal
