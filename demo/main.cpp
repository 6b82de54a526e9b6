/*
 * Runs the demo on the terminal and returns the runner's result.
 */
#include "demo/demo.h"
#include "platform/terminal/terminal_runner.h"

int main(int argc, char** argv) { return lx::run_on_terminal(lx::demo::run, argc, argv); }
