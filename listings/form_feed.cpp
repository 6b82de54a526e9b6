// The page comes out of the printer on every way out, choice 4 included.

#include "listings/listings_session.h"
#include "platform/host.h"

namespace lx::listings {

Step eject_page(ListingsSession& run) {
  run.host.console().cls();
  run.host.printer().form_feed();
  return Step::End;
}

}  // namespace lx::listings
