#include "platform/terminal_runner.h"
#include "clients/client_master.h"
int main() { return lx::run_on_terminal(lx::clients::run); }
