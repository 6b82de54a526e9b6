#include "reports/report_program.h"

#include "common/ledger_reader_start.h"
#include "records/rate_record.h"

namespace lx {

data::SectionFiles start_report_program(Host& host, const ReportProgram& program) {
  return start_ledger_reader(host, program.unusable_advice, program.frame.title);
}

float report_flag_amount(data::SectionFiles& files) { return files.rates().read(data::kRatesRecord).flag_amount(); }

}  // namespace lx
