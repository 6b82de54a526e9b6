/*
 * Loads the client records into run.rows and points run.sorted at each in record order; resizing
 * rows afterwards could leave those pointers dangling.
 */
#include "screens/section_screens.h"
#include "records/table_loading.h"
#include "reports/report_steps.h"

namespace lx {

void load_ledger_rows(LedgerReportRun& run) {
  show_loading_line(run.host);
  run.rows = data::load_ledgers(*run.ledger, run.ledger_count);
  run.sorted.clear();
  run.sorted.reserve(run.rows.size());
  for (std::size_t n = 1; n <= run.rows.size(); ++n) {
    show_record_being_read(run.host, static_cast<int>(n));
    run.sorted.push_back(&run.rows[n - 1]);
  }
}

}  // namespace lx
