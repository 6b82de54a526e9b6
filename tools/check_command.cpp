// lxtools check: the check's text, one line each, and its exit status.

#include <ostream>

#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/visible_text.h"

namespace lx::tools {

int run_check(const CommandLine& command_line) {
  const OfficeView office = open_office(location_context(command_line));
  const CheckReport report = check_report(office);
  // Colour goes only to a terminal, so output sent to a file or a pipe holds no escape codes.
  const bool colour = command_line.out_is_terminal && !command_line.environment("NO_COLOR");
  for (std::size_t i = 0; i < report.lines.size(); ++i) {
    // The colour codes are added after this call, so they do not pass through visible_text
    // themselves.
    const std::string line = visible_text(report.lines[i]);
    const bool closing = i + 1 == report.lines.size();
    if (closing && colour) {
      command_line.out << (report.clean() ? "\x1b[1;32m" : "\x1b[1;31m") << line << "\x1b[0m\n";
    } else {
      command_line.out << line << "\n";
    }
  }
  // The exit status comes from the report itself, not from the printed lines.
  return report.clean() ? kExitSuccess : kExitProblem;
}

}  // namespace lx::tools
