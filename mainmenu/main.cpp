#include "platform/terminal_runner.h"
#include "mainmenu/mainmenu.h"
int main() { return lx::run_on_terminal(lx::mainmenu::run); }
