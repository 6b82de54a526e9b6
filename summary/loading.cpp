// Every client record into memory, over the printer screen, numbering each
// record as it is read.

#include "common/section_screens.h"
#include "records/table_loading.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step load_ledger_index(SummarySession& run) {
  show_loading_line(run.host);
  run.clients = data::load_ledgers(run.ledger, run.ledger_count);
  for (std::size_t n = 1; n <= run.clients.size(); ++n) show_record_being_read(run.host, static_cast<int>(n));
  run.index = data::file_number_index(run.clients);
  return Step::Sorting;
}

}  // namespace lx::summary
