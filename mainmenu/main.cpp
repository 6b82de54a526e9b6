#include "platform/terminal_runner.h"
#include "mainmenu/program.h"
int main() { return lx::run_on_terminal(lx::mainmenu::run); }
