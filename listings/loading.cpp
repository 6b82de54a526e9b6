// Every client record into memory, numbering each record as it is read. Done
// after every menu, whatever was chosen.

#include "common/section_screens.h"
#include "records/table_loading.h"
#include "listings/listings_session.h"

namespace lx::listings {

Step load_ledger_index(ListingsSession& run) {
  show_loading_line(run.host);
  run.clients = data::load_ledgers(run.ledger, run.ledger_count);
  run.index.clear();
  run.index.reserve(run.clients.size());
  for (std::size_t n = 1; n <= run.clients.size(); ++n) {
    show_record_being_read(run.host, static_cast<int>(n));
    const data::ClientLedger& client = run.clients[n - 1];
    run.index.push_back({client.ledger_name, client.responsibility, client.file_number, static_cast<int>(n)});
  }

  if (run.choice == 4) return Step::FormFeed;
  const std::optional<SortedListing> listing = listing_of_choice(run.choice);
  if (!listing) return Step::Refused;
  run.listing = *listing;
  return Step::Sorting;
}

}  // namespace lx::listings
