#pragma once
// The listings' program frame and its three sort keys.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/section_screens.h"

namespace lx::listings {

inline constexpr ProgramFrame kListingsFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0}, " From Main Menu Section #5  ver 3.00 "};

// One client in the index: its three texts exactly as stored and its record.
struct ListingRow {
  std::string ledger_name;
  std::string responsibility;
  std::string file_number;
  int record_no = 0;
};

struct SortedListing {
  std::string ListingRow::*key;
  std::string_view heading;
};

// Choices 1 to 3 of the menu.
inline constexpr std::array<SortedListing, 3> kListings{{
    {&ListingRow::file_number, "   ** Listing by FILE NUMBER **"},
    {&ListingRow::ledger_name, "   ** Listing by FILE NAME **"},
    {&ListingRow::responsibility, "   ** Listing by PAYMENT RESPONSIBILITY **"},
}};

// The listing of a menu choice, none for a number other than 1 to 3.
std::optional<SortedListing> listing_of_choice(int choice);

}  // namespace lx::listings
