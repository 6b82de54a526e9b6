/*
 * Runs the rates editor on the terminal and returns the runner's result.
 */
#include "platform/terminal/terminal_runner.h"
#include "rates/program.h"
int main(int argc, char** argv) { return lx::run_on_terminal(lx::rates::run, argc, argv); }
