// The choice of sort key, under the empty window kept for a later listing.

#include <array>
#include <string_view>

#include "common/section_screens.h"
#include "listings/listings_session.h"

namespace lx::listings {

namespace {

constexpr WindowSpec kReservedWindow{3, 10, 5, 70, 2, 15, 5, 0, 1};
constexpr std::array<std::string_view, 3> kChoices = {
    "1 .. File NUMBER on the Ledger Sheet",
    "2 .. File NAME on the Ledger Sheet",
    "3 .. Payment Responsibility",
};

void draw_menu(Host& host) {
  draw_program_frame(host, kListingsFrame);
  draw_window(host, kReservedWindow, " Reserved for Future Use ");
  draw_listing_menu(host, " Select Which is to be Sorted & Printed ", kChoices);
}

}  // namespace

Step choose_sort_key(ListingsSession& run) {
  draw_menu(run.host);
  run.choice = ask_menu_choice(run.host);
  return Step::Loading;
}

}  // namespace lx::listings
