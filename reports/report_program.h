#pragma once
// A whole report program: the readers' start-up (the console, the wide
// printer, the lock, the files and counters, their notices and the
// no-records screen), the program's steps over rows of any type (the
// reports' own loading reads them), and back to the main menu.

#include <optional>
#include <span>
#include <string_view>

#include "screens/program_switch.h"
#include "screens/step_loop.h"
#include "books/history_reading.h"
#include "reports/report.h"
#include "safekeeping/section_files.h"

namespace lx {

template <class Row>
struct ReportProgram {
  const ProgramFrame& frame;
  // Ends the notice of a data location or file it cannot work from.
  std::string_view unusable_advice;
  // Choices 1 to n of its menu.
  std::span<const Report<Row>> reports;
  // Its reports read the posting history (run.context.history); read once, at the start.
  bool reads_history = false;
};

// The open files, or (never returning) a notice or the no-records screen,
// then the main menu.
data::SectionFiles start_report_program(Host& host, const ProgramFrame& frame, std::string_view unusable_advice);
// Today and the as-of date, from the host's clock.
ReportContext report_context_today(Host& host);
// The office's bill flag amount, from the rates record.
float report_flag_amount(data::SectionFiles& files);

template <class Row, class Step, std::size_t N>
void run_report_program(Host& host, const ReportProgram<Row>& program, const StepTable<ReportRun<Row>, Step, N>& steps,
                        Step first) {
  data::SectionFiles files = start_report_program(host, program.frame, program.unusable_advice);
  ReportRun<Row> run(host, program.frame, *files.ledger(), files.ledger_count(), report_flag_amount(files),
                     program.reports);
  run.context = report_context_today(host);
  std::optional<data::HistoryReading> history;
  if (program.reads_history) {
    history = data::read_posting_history(files.location().directory);
    run.context.history = &*history;
  }
  run_steps(steps, run, first);
  return_to_main_menu(host);
}

}  // namespace lx
