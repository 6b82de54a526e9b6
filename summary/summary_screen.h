#pragma once
// The summaries' program frame and its three listings.

#include <array>
#include <optional>
#include <string_view>

#include "common/section_screens.h"

namespace lx::summary {

inline constexpr ProgramFrame kSummaryFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0},
                                            " From Main Menu Section #4  [ ver 3.00 ] "};

// Which balances a listing takes in.
enum class Included {
  Positive,         // above 0
  Every,            // every record
  ZeroAndNegative,  // 0 or less
};

struct SummaryListing {
  std::string_view heading;
  Included included;
  std::string_view printed_mark;  // the screen always shows the arrowed mark
};

// The screen preview marks every listing's balances over the limit so.
inline constexpr std::string_view kArrowedMark = " <<**** [Over Limits]";

// Choices 1 to 3 of the menu.
inline constexpr std::array<SummaryListing, 3> kListings{{
    {"   ** Listing of POSITIVE Values ONLY **", Included::Positive, "  **** [Over Limits]"},
    {"    ** Listing of ALL Values **", Included::Every, kArrowedMark},
    {"    ** Listing of ZERO & NEGATIVE Values **", Included::ZeroAndNegative, kArrowedMark},
}};

// The listing of a menu choice, none for a number other than 1 to 3.
std::optional<SummaryListing> listing_of_choice(int choice);
bool includes(const SummaryListing& listing, double balance_due);

}  // namespace lx::summary
