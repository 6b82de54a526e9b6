// The chosen listing on the printer: one heading line, an empty line and one
// line per client it takes in; no totals and no page breaks.

#include "common/account_listing.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step print_listing(SummarySession& run) {
  print_listing_heading(run.host, run.listing.heading);
  for (const data::FileNumberKey& row : run.index) {
    const data::ClientLedger& client = run.client_of(row);
    if (!includes(run.listing, client.balance_due)) continue;
    const bool marked = over_limit(client.balance_due, run.flag_amount);
    print_account_line(run.host, client, marked ? run.listing.printed_mark : std::string_view{});
  }
  return Step::FormFeed;
}

}  // namespace lx::summary
