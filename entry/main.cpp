/*
 * Runs the daily input on the terminal and returns the runner's result.
 */
#include "platform/terminal/terminal_runner.h"
#include "entry/program.h"
int main(int argc, char** argv) { return lx::run_on_terminal(lx::entry::run, argc, argv); }
