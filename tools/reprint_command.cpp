// lxtools reprint audit: the audit trail of the batch waiting printed again
// from its kept copies (sections/audit_copy.h), oldest run first, so that a
// lost page comes out again as it was printed.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sections/audit_copy.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/office_refusal.h"
#include "tools/tool_printer.h"
#include "tools/visible_text.h"

namespace lx::tools {

int run_reprint(const CommandLine& command_line) {
  std::ostream& err = command_line.err;
  if (command_line.arguments[1] != "audit") {
    err << "lxtools reprint: only the audit trail can be printed again: lxtools reprint audit\n";
    return kExitUsage;
  }
  const auto directory = office_data_directory(command_line, "reprint audit");
  if (!directory) return kExitProblem;
  const OfficeView office = open_office(location_context(command_line));
  if (tell_office_refusal(office, err, "reprint audit")) return kExitProblem;
  if (office.entry_count.damaged) {
    err << "lxtools: reprint audit: the count of the batch in LXSCHED.DAT cannot be right; lxtools check names it. "
           "Nothing was printed.\n";
    return kExitProblem;
  }
  if (office.entry_count.value <= 0) {
    err << "lxtools: reprint audit: no batch of daily entries is waiting to be posted, so there is no audit trail "
           "to print again. Nothing was printed.\n";
    return kExitProblem;
  }
  std::vector<std::string> runs;
  std::vector<KeptPrintout> printouts;
  for (const std::filesystem::path& copy : audit_copies(*directory)) {
    KeptPrintout printout = read_audit_copy(copy);
    if (printout.lines.empty()) continue;
    runs.push_back(copy.stem().string());
    printouts.push_back(std::move(printout));
  }
  if (printouts.empty()) {
    err << "lxtools: reprint audit: no copy of the audit trail is kept in "
        << visible_text(audit_copy_folder(*directory).string())
        << " for the batch waiting (runs that printed before copies were kept, or with the copies removed). "
           "Nothing was printed.\n";
    return kExitProblem;
  }
  Printer printer(tool_printer_sink(command_line));
  printer.set_width(132);
  std::size_t lines = 0;
  for (const KeptPrintout& printout : printouts) {
    reprint(printer, printout);
    lines += printout.printed_lines();
  }
  printer.flush();
  // The printer's own file when it makes one, else the destination set.
  const std::optional<PrintoutFile> printout = printer.printout();
  const std::string destination =
      printout ? printout->file.string() : command_line.environment("LX_PRINTER").value_or("");
  std::ostream& out = command_line.out;
  out << "Printed again the audit trail of the batch waiting (" << office.entry_count.value
      << (office.entry_count.value == 1 ? " entry" : " entries") << "), " << lines << (lines == 1 ? " line" : " lines")
      << " from " << runs.size() << (runs.size() == 1 ? " run" : " runs") << ", oldest first, to "
      << visible_text(destination) << ":\n";
  for (const std::string& run : runs) out << "  " << visible_text(run) << "\n";
  return kExitSuccess;
}

}  // namespace lx::tools
