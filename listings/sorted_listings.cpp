/*
 * Turns a menu choice into its sorted listing, or nothing when out of range.
 */
#include "listings/listings_screen.h"

namespace lx::listings {

std::optional<SortedListing> listing_of_choice(int choice) {
  // Checked before the subtraction below, where choice 0 would become a huge index.
  if (choice < 1 || choice > static_cast<int>(kListings.size())) return std::nullopt;
  return kListings[static_cast<std::size_t>(choice - 1)];
}

}  // namespace lx::listings
