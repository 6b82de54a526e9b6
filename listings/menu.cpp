// The choice of sort key, under the empty window kept for a later listing.

#include "common/section_screens.h"
#include "listings/listings_session.h"

namespace lx::listings {

namespace {

constexpr WindowSpec kReservedWindow{3, 10, 5, 70, 2, 15, 5, 0, 1};
constexpr WindowSpec kChoiceWindow{10, 10, 14, 70, 2, 15, 1, 0, 1};

void draw_menu(Host& host) {
  draw_program_frame(host, kListingsFrame);
  draw_window(host, kReservedWindow, " Reserved for Future Use ");
  draw_window(host, kChoiceWindow, " Select Which is to be Sorted & Printed ");
  say(host, 11, 15, kOnBlue, "1 .. File NUMBER on the Ledger Sheet");
  say(host, 12, 15, kOnBlue, "2 .. File NAME on the Ledger Sheet");
  say(host, 13, 15, kOnBlue, "3 .. Payment Responsibility");
  draw_return_to_menu_window(host);
}

}  // namespace

Step choose_sort_key(ListingsSession& run) {
  draw_menu(run.host);
  run.choice = ask_menu_choice(run.host);
  return Step::Loading;
}

}  // namespace lx::listings
