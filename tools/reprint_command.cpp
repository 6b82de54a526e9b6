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
namespace {

// The kept copies' runs, oldest first, with what each printed.
struct KeptRuns {
  std::vector<std::string> names;
  std::vector<KeptPrintout> printouts;
};

KeptRuns kept_runs(const std::filesystem::path& directory, const KeptCopies& kept) {
  KeptRuns runs;
  for (const std::filesystem::path& copy : audit_copies(directory, kept)) {
    KeptPrintout printout = read_audit_copy(copy);
    if (printout.lines.empty()) continue;
    runs.names.push_back(copy.stem().string());
    runs.printouts.push_back(std::move(printout));
  }
  return runs;
}

// Prints the runs at `width` columns and says where: "`what`, 25 lines from 3 runs, oldest first, to ...".
int print_again(const CommandLine& command_line, const KeptRuns& runs, int width, std::string_view what) {
  Printer printer(tool_printer_sink(command_line));
  printer.set_width(width);
  std::size_t lines = 0;
  for (const KeptPrintout& printout : runs.printouts) {
    reprint(printer, printout);
    lines += printout.printed_lines();
  }
  printer.flush();
  // The printer's own file when it makes one, else the destination set.
  const std::optional<PrintoutFile> printout = printer.printout();
  const std::string destination =
      printout ? printout->file.string() : command_line.environment("LX_PRINTER").value_or("");
  std::ostream& out = command_line.out;
  out << "Printed again " << what << ", " << lines << (lines == 1 ? " line" : " lines") << " from "
      << runs.names.size() << (runs.names.size() == 1 ? " run" : " runs") << ", oldest first, to "
      << visible_text(destination) << ":\n";
  for (const std::string& run : runs.names) out << "  " << visible_text(run) << "\n";
  return kExitSuccess;
}

int reprint_audit(const CommandLine& command_line, const std::filesystem::path& directory, const OfficeView& office) {
  std::ostream& err = command_line.err;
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
  const KeptRuns runs = kept_runs(directory, kAuditTrailCopies);
  if (runs.printouts.empty()) {
    err << "lxtools: reprint audit: no copy of the audit trail is kept in "
        << visible_text(audit_copy_folder(directory).string())
        << " for the batch waiting (runs that printed before copies were kept, or with the copies removed). "
           "Nothing was printed.\n";
    return kExitProblem;
  }
  const int entries = office.entry_count.value;
  return print_again(command_line, runs, 132,
                     "the audit trail of the batch waiting (" + std::to_string(entries) +
                         (entries == 1 ? " entry)" : " entries)"));
}

// The posting prints at 140 columns; its copies are of the last posting (and,
// for a posting stopped part-way, of its runs so far).
int reprint_sheets(const CommandLine& command_line, const std::filesystem::path& directory) {
  const KeptRuns runs = kept_runs(directory, kSheetCopies);
  if (runs.printouts.empty()) {
    command_line.err << "lxtools: reprint sheets: no copy of the ledger sheets is kept in "
                     << visible_text(audit_copy_folder(directory, kSheetCopies).string())
                     << " (no posting has printed since copies were kept, or the copies were removed). "
                        "Nothing was printed.\n";
    return kExitProblem;
  }
  return print_again(command_line, runs, 140, "the ledger sheets of the last posting");
}

}  // namespace

int run_reprint(const CommandLine& command_line) {
  const std::string& what = command_line.arguments[1];
  if (what != "audit" && what != "sheets") {
    command_line.err << "lxtools reprint: the audit trail or the ledger sheets can be printed again: "
                        "lxtools reprint audit, lxtools reprint sheets\n";
    return kExitUsage;
  }
  const std::string command = "reprint " + what;
  const auto directory = office_data_directory(command_line, command);
  if (!directory) return kExitProblem;
  const OfficeView office = open_office(location_context(command_line));
  if (tell_office_refusal(office, command_line.err, command)) return kExitProblem;
  return what == "audit" ? reprint_audit(command_line, *directory, office) : reprint_sheets(command_line, *directory);
}

}  // namespace lx::tools
