// `lxtools read FILE`: the full-screen reader opened on one of the four files,
// as the main menu's utility area starts it for its keys 1 to 4.

#include <strings.h>

#include <ostream>
#include <string>

#include "platform/terminal/terminal_runner.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/program.h"
#include "tools/visible_text.h"

namespace lx::tools {

int run_read(const CommandLine& command_line) {
  const std::string& wanted = command_line.arguments[1];
  for (DataFile file : kAllFiles) {
    if (::strcasecmp(wanted.c_str(), std::string(file_name(file)).c_str()) == 0) {
      return run_on_terminal(reader_of(file));
    }
  }
  command_line.err << "lxtools: read: '" << visible_text(wanted)
                   << "' is none of LXACCTS.DAT, LXDRIVE.DAT, LXSCHED.DAT and LXENTRY.DAT\n"
                      "Try 'lxtools --help'.\n";
  return kExitUsage;
}

}  // namespace lx::tools
