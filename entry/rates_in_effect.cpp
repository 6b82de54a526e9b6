// The rates and dates the run values its entries at, shown before they are
// confirmed, and printed at the head of the audit trail.

#include <cstddef>

#include "screens/picture.h"
#include "entry/audit_print.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

// Shows the values load_rates() put into the session and changes none of them. It returns after a
// key is tapped, which holds back the printed heading until the operator has had the screen to
// read.
void show_rates(EntrySession& run) {
  Host& host = run.host;
  draw_frame(host, true);
  say(host, 3, 12, {10, 1}, "These are the Rates & Dates in Effect for this Session");
  say(host, 6, 22, kValue, "Date ..................... ");
  say_stored_here(host, kValue, run.month);
  host.console().print(" ");
  say_stored_here(host, kValue, run.year);
  say(host, 7, 22, kValue, "Default I.D. Number ...... ");
  say_stored_here(host, kValue, run.default_id);
  say(host, 8, 22, kValue, picture_single("Mileage Charge ........... $ #.## /Mile ", run.mileage_rate));
  say(host, 9, 22, kValue, picture_single("Markup ................... ###.##%", run.markup_percent));
  for (std::size_t j = 0; j < run.professionals.size(); ++j) {
    const Professional& professional = run.professionals[j];
    // One row for each professional, the first on row 11. Rows 11 to 19 have room for nine; a
    // tenth would fall on row 20, where the default is named.
    const int row = 11 + static_cast<int>(j);
    // The cuts to three and six characters keep the columns narrow. Starting at position 0,
    // substr() accepts shorter and empty texts and gives what there is.
    say_stored(host, row, 32, kValue, professional.id.substr(0, 3));
    host.console().print("-");
    say_stored_here(host, kValue, professional.name.substr(0, 6));
    host.console().print(picture_single("###.## /Hr  ", professional.hourly_rate));
  }
  say(host, 20, 15, kValue, "The number of the person to be the default is ");
  say_stored_here(host, kValue, run.default_id);
  say(host, 23, 7, {26, 1}, "Tap Any Key When Ready - Corrections can be made at the NEXT Screen");
  wait_for_key(host);
}

}  // namespace

Step rates_in_effect(EntrySession& run) {
  // With printing off, neither the screen nor the heading appears and the run goes straight to the
  // confirmation.
  if (run.printing) {
    show_rates(run);
    print_run_header(run);
  }
  return Step::Confirmation;
}

}  // namespace lx::entry
