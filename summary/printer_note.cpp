// The printer must be in compressed print: the listing lines are wide.

#include "common/section_screens.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step show_printer_note(SummarySession& run) {
  show_printer_screen(run.host, kSummaryFrame, 2);
  return Step::Loading;
}

}  // namespace lx::summary
