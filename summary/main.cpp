/*
 * Gives the summary program's run function to the terminal runner, whose return value becomes the
 * exit code.
 */
#include "platform/terminal_runner.h"
#include "summary/program.h"
int main() { return lx::run_on_terminal(lx::summary::run); }
