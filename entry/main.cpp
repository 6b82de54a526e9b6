#include "platform/terminal_runner.h"
#include "entry/program.h"
int main() { return lx::run_on_terminal(lx::entry::run); }
