#include "reports/report_program.h"

#include "sections/ledger_reader_start.h"
#include "records/rate_record.h"
#include "records/table_loading.h"
#include "reports/damaged_figures.h"

namespace lx {

data::SectionFiles start_report_program(Host& host, const ReportProgram& program) {
  data::SectionFiles files = start_ledger_reader(host, program.unusable_advice, program.frame.title);
  tell_damaged_figures(host, data::load_ledgers(*files.ledger(), files.ledger_count()), report_flag_amount(files));
  return files;
}

float report_flag_amount(data::SectionFiles& files) { return files.rates().read(data::kRatesRecord).flag_amount(); }

}  // namespace lx
