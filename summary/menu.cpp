// The choice of listing, drawn over the sort screen.

#include "common/section_screens.h"
#include "common/tunes.h"
#include "summary/summary_session.h"

namespace lx::summary {

namespace {

constexpr WindowSpec kChoiceWindow{10, 10, 14, 70, 2, 15, 1, 0, 1};

void draw_menu(Host& host) {
  draw_window(host, kChoiceWindow, " Select Which is to be Printed ");
  say(host, 11, 15, kOnBlue, "1 .. Positive Amounts Due Only");
  say(host, 12, 15, kOnBlue, "2 .. ALL Values, Positive / Zero / Credits");
  say(host, 13, 15, kOnBlue, "3 .. Negative or CREDIT amounts only");
  draw_return_to_menu_window(host);
}

}  // namespace

Step choose_listing(SummarySession& run) {
  draw_menu(run.host);
  const int choice = ask_menu_choice(run.host);
  if (choice == 4) return Step::End;
  const std::optional<SummaryListing> listing = listing_of_choice(choice);
  if (!listing) {
    beep_tune(run.host);
    return Step::Menu;
  }
  run.choice = choice;
  run.listing = *listing;
  return Step::Preview;
}

}  // namespace lx::summary
