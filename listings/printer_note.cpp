// The printer must be in compressed print: the listing lines are wide.

#include "common/section_screens.h"
#include "listings/listings_session.h"

namespace lx::listings {

Step show_printer_note(ListingsSession& run) {
  show_printer_screen(run.host, kListingsFrame, 2);
  return Step::Menu;
}

}  // namespace lx::listings
