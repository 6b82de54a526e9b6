// A number the menu does not offer.

#include "common/tunes.h"
#include "listings/listings_session.h"
#include "platform/host.h"

namespace lx::listings {

Step refuse_choice(ListingsSession& run) {
  run.host.console().cls();
  beep_tune(run.host);
  return Step::Menu;
}

}  // namespace lx::listings
