// lxtools export FORMAT TARGET [OPTION ...]: the format from the export table,
// what was written on standard output, what had to be left out on standard error.

#include <ostream>

#include "tools/commands.h"
#include "tools/exports/export_formats.h"
#include "tools/office/office_refusal.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// "neither csv nor journal", "none of csv, journal and xlsx".
std::string format_names() {
  const auto formats = export_formats();
  if (formats.size() == 2) return "neither " + std::string(formats[0].name) + " nor " + std::string(formats[1].name);
  std::string names = "none of ";
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i != 0) names += i + 1 == formats.size() ? " and " : ", ";
    names += formats[i].name;
  }
  return names;
}

// "csv DIR --exact is": the options the formats take.
std::string options_taken() {
  std::string taken;
  std::size_t count = 0;
  for (const ExportFormat& format : export_formats()) {
    for (const std::string_view option : format.options) {
      if (count++ != 0) taken += " or ";
      taken += std::string(format.name) + " " + std::string(format.target) + " " + std::string(option);
    }
  }
  return taken + (count == 1 ? " is" : " are");
}

}  // namespace

int run_export(const CommandLine& command_line) {
  const std::string& kind = command_line.arguments[1];
  const ExportFormat* format = export_format(kind);
  if (format == nullptr) {
    command_line.err << "lxtools: export: '" << visible_text(kind) << "' is " << format_names()
                     << "\nTry 'lxtools --help'.\n";
    return kExitUsage;
  }
  ExportRequest request{command_line.arguments[2], {}, today()};
  for (std::size_t i = 3; i < command_line.arguments.size(); ++i) {
    const std::string& option = command_line.arguments[i];
    bool known = false;
    for (const std::string_view own : format->options) known = known || option == own;
    if (!known) {
      command_line.err << "lxtools: export: '" << visible_text(option) << "' is not an option here ("
                       << options_taken() << ")\nTry 'lxtools --help'.\n";
      return kExitUsage;
    }
    request.options.push_back(option);
  }
  // Read beside the other readers, never while a program changes the books
  // (a posting under way would give the books of no one moment).
  const auto directory = office_data_directory(command_line, "export");
  if (!directory) return kExitProblem;
  const auto lock = take_office_lock(command_line, *directory, data::OfficeUse::ReadsOnly, "export", local_time_now(),
                                     "Nothing was exported");
  if (!lock) return kExitProblem;
  const OfficeView office = open_office(location_context(command_line));
  if (tell_office_refusal(office, command_line.err, "export " + kind)) return kExitProblem;
  const ExportReport report = format->write(office, request);
  for (const std::string& line : report.written) command_line.out << visible_text(line) << "\n";
  for (const std::string& line : report.left_out) command_line.err << "lxtools: export: " << visible_text(line) << "\n";
  return report.left_out.empty() ? kExitSuccess : kExitProblem;
}

}  // namespace lx::tools
