#include "platform/terminal/terminal_runner.h"
#include "tools/command_line.h"
#include "tools/program.h"
// Without arguments the full-screen reader, as the utility area starts it; with them a command.
int main(int argc, char** argv) { return argc <= 1 ? lx::run_on_terminal(lx::tools::run) : lx::tools::run_command_line(argc, argv); }
