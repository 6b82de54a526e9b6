// The choice of sort key, under the empty window kept for a later listing.
// The clients are read again after every menu, whatever was typed.

#include <array>
#include <string_view>

#include "screens/section_screens.h"
#include "screens/tunes.h"
#include "listings/listings_reports.h"
#include "platform/host.h"

namespace lx::listings {

namespace {

constexpr WindowSpec kReservedWindow{3, 10, 5, 70, 2, 15, 5, 0, 1};
constexpr std::array<std::string_view, 3> kChoices = {
    "1 .. File NUMBER on the Ledger Sheet",
    "2 .. File NAME on the Ledger Sheet",
    "3 .. Payment Responsibility",
};

}  // namespace

void ask_sort_key(LedgerReportRun& run) {
  draw_program_frame(run.host, kListingsFrame);
  draw_window(run.host, kReservedWindow, " Reserved for Future Use ");
  draw_listing_menu(run.host, " Select Which is to be Sorted & Printed ", kChoices);
  run.choice = ask_menu_choice(run.host);
}

Step take_choice(LedgerReportRun& run) {
  if (run.choice == 4) return Step::FormFeed;
  if (!run.choose(run.choice)) {
    run.host.console().cls();
    beep_tune(run.host);
    return Step::Menu;
  }
  return Step::Sorting;
}

void clear_and_eject_page(LedgerReportRun& run) {
  run.host.console().cls();
  eject_report_page(run);
}

}  // namespace lx::listings
