/*
 * Starts a report program by opening the files and reading every ledger once, so that damaged
 * figures are told before any report runs, and supplies the date context and flag amount the run
 * is built with.
 */
#include "reports/report_program.h"

#include "sections/ledger_reader_start.h"
#include "records/rate_record.h"
#include "records/table_loading.h"
#include "reports/damaged_figures.h"
#include "platform/host.h"

namespace lx {

data::SectionFiles start_report_program(Host& host, const ProgramFrame& frame, std::string_view unusable_advice) {
  data::SectionFiles files = start_ledger_reader(host, unusable_advice, frame.title);
  tell_damaged_figures(host, data::load_ledgers(*files.ledger(), files.ledger_count()), report_flag_amount(files));
  return files;
}

ReportContext report_context_today(Host& host) {
  const ClockReading now = host.clock();
  const data::CalendarDate today{now.year, now.month, now.day};
  // History and options start empty; run_report_program sets the history afterwards, when the
  // program reads it.
  return {today, today, nullptr, {}};
}

float report_flag_amount(data::SectionFiles& files) { return files.rates().read(data::kRatesRecord).flag_amount(); }

}  // namespace lx
