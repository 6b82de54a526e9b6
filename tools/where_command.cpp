// lxtools where: the three places an office needs to know, as real folders.

#include <ostream>

#include "platform/cp437.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/visible_text.h"

namespace lx::tools {

// A data directory that cannot be resolved does not end the report: it only changes the exit
// status, and the printouts line still follows.
int run_where(const CommandLine& command_line) {
  const data::LocationContext context = location_context(command_line);
  const OfficeView office = open_office(context);
  std::ostream& out = command_line.out;
  out << "program directory  " << visible_text(context.program_directory.string()) << "\n";

  const data::DataLocationResult& resolved = office.resolved;
  // Converted before escaping, because visible_text takes UTF-8: a raw CP437 byte above 0x7F could
  // come out as \xNN instead of its glyph.
  const std::string dos_text = visible_text(cp437_to_utf8(resolved.dos_text));
  // A folder not made yet keeps this success status; only the "not known" branch changes it.
  int status = kExitSuccess;
  if (resolved.ready()) {
    out << "data directory     " << visible_text(resolved.directory.string()) << "  (" << dos_text << ")\n";
  } else if (resolved.status == data::LocationStatus::FolderMissing) {
    // The first program of the suite to start makes it.
    out << "data directory     " << visible_text(resolved.directory.string()) << "  (" << dos_text
        << "; not made yet)\n";
  } else {
    out << "data directory     not known\n";
    command_line.err << "lxtools: where: " << visible_text(resolved.problem)
                     << " Run item 7 of the main menu (SETUP).\n";
    status = kExitProblem;
  }

  const auto printer = command_line.environment("LX_PRINTER");
  // An empty LX_PRINTER counts as unset. Otherwise the setting is shown as given, not turned into
  // a folder.
  if (printer && !printer->empty()) {
    out << "printouts          " << visible_text(*printer) << "  (LX_PRINTER)\n";
  } else {
    out << "printouts          " << visible_text((context.program_directory / "print").string()) << "\n";
  }
  return status;
}

}  // namespace lx::tools
