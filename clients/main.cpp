/*
 * Passes the client list's run function and the command line to the terminal runner.
 */
#include "platform/terminal/terminal_runner.h"
#include "clients/program.h"
int main(int argc, char** argv) { return lx::run_on_terminal(lx::clients::run, argc, argv); }
