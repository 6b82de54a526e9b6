// Record selection: the operator types a COMPUTER RECORD number, or a
// negative number for one of the searches.

#include <string>

#include "clients/client_session.h"
#include "clients/record_search.h"
#include "clients/client_screen.h"
#include "screens/number_entry.h"
#include "screens/window.h"
#include "platform/host.h"

namespace lx::clients {

// Offers the menu until something other than a search is chosen, then leaves the number in
// run.selected for the record editor.
Step record_selection(ClientSession& run, bool draw_main) {
  Host& host = run.host;
  if (draw_main) draw_main_window(host);
  run.changes_made = true;
  for (;;) {
    draw_window(host, kLowerWindow, " Select a RECORD NUMBER to be Edited ");
    // Blanks the part of row 2 where a search leaves its closing line.
    say(host, 2, 15, {15, 1}, std::string(52, ' '));
    say(host, 20, 6, kOnGreen, "Enter a  -1  and then <RETURN> to search by STRING -- CASE sensitive.");
    say(host, 21, 6, kOnGreen, "Enter a  -2  and then <RETURN> to search by portion of a FILE NUMBER.");
    say(host, 22, 6, kOnGreen, "Enter a  -3  and then <RETURN> for a list of CLOSED files.");
    say(host, 18, 10, kOnGreen, "Which COMPUTER RECORD do you want to change (0 to end) ");
    const int n = number_entry(host, 18, 68, kOnGreen);
    draw_main_window(host);
    switch (n) {
      case -1:
        search_records(host, run.ledger, run.ledger_count, SearchKind::Name);
        // This continues the for loop, not the switch, so the menu is drawn again and the operator
        // can type a number found by the search.
        continue;
      case -2:
        search_records(host, run.ledger, run.ledger_count, SearchKind::FileNumber);
        continue;
      case -3:
        search_records(host, run.ledger, run.ledger_count, SearchKind::ClosedFiles);
        continue;
      default:
        // The number is not checked here. The record editor takes 0 to the check step and sends a
        // number outside the ledger back to selection: with 40 records, 41 is asked for again.
        run.selected = n;
        return Step::RecordEditor;
    }
  }
}

}  // namespace lx::clients
