#include "demo/demo.h"
#include "platform/terminal/terminal_runner.h"

int main() { return lx::run_on_terminal(lx::demo::run); }
