#include "platform/terminal_runner.h"
#include "rates/program.h"
int main() { return lx::run_on_terminal(lx::rates::run); }
