#include "platform/terminal_runner.h"
#include "clients/program.h"
int main() { return lx::run_on_terminal(lx::clients::run); }
