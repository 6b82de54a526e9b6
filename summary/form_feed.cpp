// The listing's page comes out of the printer.

#include "platform/host.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step eject_page(SummarySession& run) {
  run.host.printer().form_feed();
  return Step::End;
}

}  // namespace lx::summary
