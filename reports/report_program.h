#pragma once
// A whole report program over the client file: the readers' start-up (the
// console, the wide printer, the lock, the files and counters, their notices
// and the no-records screen), the program's steps, and back to the main menu.

#include <span>
#include <string_view>

#include "screens/program_switch.h"
#include "screens/step_loop.h"
#include "reports/report.h"
#include "safekeeping/section_files.h"

namespace lx {

struct ReportProgram {
  const ProgramFrame& frame;
  // Ends the notice of a data location or file it cannot work from.
  std::string_view unusable_advice;
  // Choices 1 to n of its menu.
  std::span<const LedgerReport> reports;
};

// The open files, or (never returning) a notice or the no-records screen,
// then the main menu.
data::SectionFiles start_report_program(Host& host, const ReportProgram& program);
// The office's bill flag amount, from the rates record.
float report_flag_amount(data::SectionFiles& files);

template <class Step, std::size_t N>
void run_report_program(Host& host, const ReportProgram& program, const StepTable<LedgerReportRun, Step, N>& steps,
                        Step first) {
  data::SectionFiles files = start_report_program(host, program);
  LedgerReportRun run(host, program.frame, *files.ledger(), files.ledger_count(), report_flag_amount(files),
                      program.reports);
  run_steps(steps, run, first);
  return_to_main_menu(host);
}

}  // namespace lx
