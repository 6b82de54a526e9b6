/*
 * Turns a menu number into one of the three fixed listings and decides by the sign of a balance
 * whether a listing takes a client in.
 */
#include "summary/summary_screen.h"

namespace lx::summary {

std::optional<SummaryListing> listing_of_choice(int choice) {
  // Tested before the subtraction, so 0 or a negative number cannot wrap to a huge index; choice 3
  // reads element 2.
  if (choice < 1 || choice > static_cast<int>(kListings.size())) return std::nullopt;
  return kListings[static_cast<std::size_t>(choice - 1)];
}

bool includes(const SummaryListing& listing, double balance_due) {
  switch (listing.included) {
    case Included::Positive:
      return balance_due > 0;
    case Included::Every:
      return true;
    case Included::ZeroAndNegative:
      return balance_due <= 0;
  }
  return false;
}

}  // namespace lx::summary
