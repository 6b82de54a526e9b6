/*
 * Starts another program by name; the console reset must come first because start_program never
 * returns.
 */
#include "screens/program_switch.h"

#include "platform/host.h"

namespace lx {

void switch_to_program(Host& host, std::string_view program) {
  host.console().reset();
  host.start_program(program);
}

void return_to_main_menu(Host& host) { switch_to_program(host, programs::kMainMenu); }

}  // namespace lx
