// Every client on the printer in sorted order: one heading line, an empty
// line and one line per client, closed files too; no totals, no page breaks.

#include "common/account_listing.h"
#include "listings/listings_session.h"

namespace lx::listings {

Step print_listing(ListingsSession& run) {
  print_listing_heading(run.host, run.listing.heading);
  for (const ListingRow& row : run.index) {
    const data::ClientLedger& client = run.client_of(row);
    const bool marked = over_limit(client.balance_due, run.flag_amount);
    print_account_line(run.host, client, marked ? kOverLimitsMark : std::string_view{});
  }
  return Step::FormFeed;
}

}  // namespace lx::listings
