// Record selection: the operator types a COMPUTER RECORD number, or a
// negative number for one of the searches.

#include <string>

#include "clients/client_run.h"
#include "clients/record_search.h"
#include "clients/client_screen.h"
#include "common/key_codes.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

// Digits and minus signs only, no correction key, ended by Enter.
int number_entry(Host& host, int row, int col) {
  Console& console = host.console();
  console.color(kOnGreen.foreground, kOnGreen.background);
  console.locate(row, col);
  host.page().typing_cursor = true;
  std::string text;
  for (;;) {
    const std::string key = host.inkey();
    if (key.empty()) continue;
    if (last_key_code(key) == kEnterCode) break;
    const char first = key[0];
    if (first != '-' && (first < '0' || first > '9')) continue;
    text += first;
    // Digits past the row's end are kept but not shown, so the page never scrolls.
    if (console.col() < ScreenPage::kCols) console.print(std::string(1, first));
  }
  host.page().typing_cursor = false;
  // Beyond a whole number's range this gives the largest one, which no record has.
  return round_even(text_value(text));
}

}  // namespace

Step record_selection(ClientRun& run, bool draw_main) {
  Host& host = run.host;
  if (draw_main) draw_main_window(host);
  run.changes_made = true;
  for (;;) {
    draw_window(host, {14, 4, 22, 76, 1, 15, 2, 0, 0}, " Select a RECORD NUMBER to be Edited ");
    say(host, 2, 15, {15, 1}, std::string(52, ' '));
    say(host, 20, 6, kOnGreen, "Enter a  -1  and then <RETURN> to search by STRING -- CASE sensitive.");
    say(host, 21, 6, kOnGreen, "Enter a  -2  and then <RETURN> to search by portion of a FILE NUMBER.");
    say(host, 22, 6, kOnGreen, "Enter a  -3  and then <RETURN> for a list of CLOSED files.");
    say(host, 18, 10, kOnGreen, "Which COMPUTER RECORD do you want to change (0 to end) ");
    const int n = number_entry(host, 18, 68);
    draw_main_window(host);
    switch (n) {
      case -1:
        search_records(run, SearchKind::Name);
        continue;
      case -2:
        search_records(run, SearchKind::FileNumber);
        continue;
      case -3:
        search_records(run, SearchKind::ClosedFiles);
        continue;
      default:
        run.selected = n;
        return Step::RecordEditor;
    }
  }
}

}  // namespace lx::clients
