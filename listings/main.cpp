/*
 * Runs the sorted listings on the terminal, returning the runner's result as exit code.
 */
#include "platform/terminal_runner.h"
#include "listings/program.h"
int main() { return lx::run_on_terminal(lx::listings::run); }
