// The index on the chosen key: the stored texts with their trailing blanks,
// compared by character code, so capitals come before small letters. An
// exchange moves the whole row, the record number with its key.

#include "common/section_screens.h"
#include "common/shell_sort.h"
#include "listings/listings_session.h"

namespace lx::listings {

Step sort_ledger_index(ListingsSession& run) {
  // One title for all three keys: the operator knows it as the sorting screen.
  show_ledger_sort_screen(run.host, kListingsFrame);
  const auto key = run.listing.key;
  shell_sort(run.index, [key](const ListingRow& row) -> const std::string& { return row.*key; }, &run.host);
  return Step::Printing;
}

}  // namespace lx::listings
