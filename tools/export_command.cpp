// lxtools export csv DIR | export journal FILE: what was written on standard
// output, what had to be left out on standard error.

#include <ostream>

#include "tools/commands.h"
#include "tools/office_export.h"
#include "tools/office_refusal.h"
#include "tools/visible_text.h"

namespace lx::tools {

int run_export(const CommandLine& command_line) {
  const std::string& kind = command_line.arguments[1];
  const std::string& target = command_line.arguments[2];
  if (kind != "csv" && kind != "journal") {
    command_line.err << "lxtools: export: '" << visible_text(kind)
                     << "' is neither csv nor journal\nTry 'lxtools --help'.\n";
    return kExitUsage;
  }
  const bool exact = command_line.arguments.size() > 3;
  if (exact && (kind != "csv" || command_line.arguments[3] != "--exact")) {
    command_line.err << "lxtools: export: '" << visible_text(command_line.arguments[3])
                     << "' is not an option here (csv DIR --exact is)\nTry 'lxtools --help'.\n";
    return kExitUsage;
  }
  const OfficeView office = open_office(location_context(command_line));
  if (tell_office_refusal(office, command_line.err, "export " + kind)) return kExitProblem;
  const ExportReport report =
      kind == "csv" ? export_csv(office, target, exact ? CsvFigures::AsStored : CsvFigures::AsPrinted)
                    : export_journal(office, target);
  for (const std::string& line : report.written) command_line.out << visible_text(line) << "\n";
  for (const std::string& line : report.left_out) command_line.err << "lxtools: export: " << visible_text(line) << "\n";
  return report.left_out.empty() ? kExitSuccess : kExitProblem;
}

}  // namespace lx::tools
