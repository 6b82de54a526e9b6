/*
 * Hands the menu's run function and the command line to the terminal runner.
 */
#include "platform/terminal/terminal_runner.h"
#include "mainmenu/program.h"
int main(int argc, char** argv) { return lx::run_on_terminal(lx::mainmenu::run, argc, argv); }
