/*
 * Hands the posting's run function to the terminal runner and returns its result.
 */
#include "platform/terminal/terminal_runner.h"
#include "posting/program.h"
int main(int argc, char** argv) { return lx::run_on_terminal(lx::posting::run, argc, argv); }
