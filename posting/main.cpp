#include "platform/terminal_runner.h"
#include "posting/program.h"
int main() { return lx::run_on_terminal(lx::posting::run); }
