// lxtools reprint audit | reprint sheets: the audit trail of the batch
// waiting, or the ledger sheets of the last posting, printed again from their
// kept copies (sections/audit_copy.h), oldest run first, so that a lost page
// comes out again as it was printed.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sections/audit_copy.h"
#include "sections/audit_copy_check.h"
#include "sections/audit_trail.h"
#include "platform/printer.h"
#include "platform/printout_title.h"
#include "platform/runtime_error.h"
#include "posting/ledger_sheet.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/office/office_refusal.h"
#include "tools/tool_printer.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// What is printed again: the runs' names and their printouts, oldest first.
struct RunsToPrint {
  std::vector<std::string> names;
  std::vector<const KeptPrintout*> printouts;
};

// How a reprint is printed and told: its command, width, printout title and
// what the closing line calls it.
struct Reprint {
  std::string_view command;  // "reprint audit"
  int width;
  int columns;  // its widest line
  std::string_view title;
  std::string what;  // "the audit trail of the batch waiting (8 entries)"
};

// Prints the runs; false with the failure told when the printer failed.
bool print_again(const CommandLine& command_line, const RunsToPrint& runs, const Reprint& reprint_as) {
  Printer printer(tool_printer_sink(command_line));
  printer.set_width(reprint_as.width);
  printer.begin_printout(dated_printout(local_time_now(), reprint_as.title, reprint_as.columns));
  std::size_t lines = 0;
  try {
    for (const KeptPrintout* printout : runs.printouts) {
      reprint(printer, *printout);
      lines += printout->printed_lines();
    }
    printer.flush();
  } catch (const PrinterError& error) {
    // The kept copies are only read: nothing of them is lost, and the same command prints them again.
    command_line.err << "lxtools: " << reprint_as.command << ": " << visible_text(error.what())
                     << "\nIt was not printed again in full (a printout file keeps its whole pages only); the "
                        "copies are as they were: run it again once the printer takes it.\n";
    return false;
  }
  // The printer's own file when it makes one, else the destination set.
  const std::optional<PrintoutFile> printout = printer.printout();
  const std::string destination =
      printout ? printout->file.string() : command_line.environment("LX_PRINTER").value_or("");
  std::ostream& out = command_line.out;
  out << "Printed again " << reprint_as.what << ", " << lines << (lines == 1 ? " line" : " lines") << " from "
      << runs.names.size() << (runs.names.size() == 1 ? " run" : " runs") << ", oldest first, to "
      << visible_text(destination) << ":\n";
  for (const std::string& run : runs.names) out << "  " << visible_text(run) << "\n";
  return true;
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
  // Only copies that match what their runs printed are printed again; every
  // other one, and entries whose lines no copy holds, are named.
  const AuditCopiesCheck check = check_audit_copies(directory, office.entry_count.value);
  RunsToPrint runs;
  for (const CheckedAuditCopy& copy : check.copies) {
    if (!copy.sound || copy.printout.lines.empty()) continue;
    runs.names.push_back(copy.run);
    runs.printouts.push_back(&copy.printout);
  }
  const auto name_problems = [&] {
    for (const std::string& problem : check.problems) err << "  " << visible_text(problem) << "\n";
    if (!check.entries_without_copy.empty()) err << "  " << visible_text(check.entries_without_copy) << "\n";
  };
  if (runs.printouts.empty()) {
    err << "lxtools: reprint audit: no copy of the audit trail is kept in "
        << visible_text(audit_copy_folder(directory).string())
        << " for the batch waiting (runs that printed before copies were kept, or with the copies removed). "
           "Nothing was printed.\n";
    name_problems();
    return kExitProblem;
  }
  const int entries = office.entry_count.value;
  const Reprint reprint_as{"reprint audit", 132, kAuditTrailColumns, "Audit trail, reprinted",
                           "the audit trail of the batch waiting (" + std::to_string(entries) +
                               (entries == 1 ? " entry)" : " entries)")};
  if (!print_again(command_line, runs, reprint_as)) return kExitProblem;
  if (check.sound()) return kExitSuccess;
  err << "lxtools: reprint audit: the audit trail printed again is not the batch's whole trail:\n";
  name_problems();
  return kExitProblem;
}

// The posting prints at 140 columns; its copies are of the last posting (and,
// for a posting stopped part-way and finished, of each of its runs).
int reprint_sheets(const CommandLine& command_line, const std::filesystem::path& directory) {
  std::vector<KeptPrintout> kept;
  RunsToPrint runs;
  const std::vector<std::filesystem::path> copies = audit_copies(directory, kSheetCopies);
  kept.reserve(copies.size());  // the runs point into it: it must not move
  for (const std::filesystem::path& copy : copies) {
    KeptPrintout printout = read_kept_copy(copy);
    if (printout.lines.empty()) continue;
    runs.names.push_back(copy.stem().string());
    runs.printouts.push_back(&kept.emplace_back(std::move(printout)));
  }
  if (runs.printouts.empty()) {
    command_line.err << "lxtools: reprint sheets: no copy of the ledger sheets is kept in "
                     << visible_text(audit_copy_folder(directory, kSheetCopies).string())
                     << " (no posting has printed since copies were kept, or the copies were removed). "
                        "Nothing was printed.\n";
    return kExitProblem;
  }
  const Reprint reprint_as{"reprint sheets", 140, posting::kLedgerSheetColumns, "Ledger sheets, reprinted",
                           "the ledger sheets of the last posting"};
  return print_again(command_line, runs, reprint_as) ? kExitSuccess : kExitProblem;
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
