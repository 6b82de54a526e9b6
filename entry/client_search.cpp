/*
 * Asks for a text, loads the ledger and writes the matching clients into the list area.
 * search_clients drives the helpers: more_wanted decides at a full page whether to go on, and
 * show_search_end closes a list that ran to its end or found nothing. No result is kept in the
 * run; the operator reads the number off the screen.
 */
#include "entry/client_search.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screens/centre.h"
#include "screens/key_codes.h"
#include "screens/tunes.h"
#include "records/client_lookup.h"
#include "records/table_loading.h"
#include "entry/entry_screen.h"
#include "entry/help_windows.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

constexpr int kFirstListRow = 12;
// Rows 12 to 20 give the nine matches of a page; more_wanted is asked once row passes 20.
constexpr int kLastListRow = 20;
constexpr int kListColumn = 43;

std::string ask_search_text(Host& host, SearchBy by) {
  show_help(host, by == SearchBy::Name ? Help::NameSearch : Help::NumberSearch);
  return line_input_here(host, kValue, "", false);
}

// Nine matches are shown: Enter goes back to the file number prompt.
bool more_wanted(Host& host) {
  beep_tune(host);
  draw_window(host, kTopWindow, " Search Instructions ");
  say(host, 6, 17, kLabel, "Tap <RETURN> to goto File Input Area or");
  say(host, 7, 17, kLabel, "any other key for more searching.");
  say(host, 6, 54, kBlinkOnBlue, "or");
  return last_key_code(wait_for_key(host)) != 13;
}

void show_search_end(Host& host, bool nothing_found, const std::string& text) {
  draw_window(host, {4, 6, 8, 74, 2, 12, 1, 0, 0}, " Search Instructions ");
  beep_tune(host);
  print_centred(host, 6, "Tap ANY KEY When Ready.", kLabel.foreground, kLabel.background);
  if (nothing_found) {
    constexpr std::string_view kNoMatch = "No Files meet the search criterion of ";
    // A long criterion could centre to a column left of the screen, so the start is held at 1 or
    // more.
    const int col = std::max(1, centred_column(std::string(kNoMatch) + text));
    say(host, 5, col, kBlinkOnBlue, kNoMatch);
    // The criterion is shown as far as the row holds it.
    const int room = std::max(0, ScreenPage::kCols + 1 - host.console().col());
    // If kCols were 80 and the cursor at column 61, room would be 80 + 1 - 61 = 20 characters. The
    // floor of 0 keeps a negative room from becoming a huge size in the cast.
    say_stored_here(host, kValue, std::string_view(text).substr(0, static_cast<std::size_t>(room)));
  }
  wait_for_key(host);
}

}  // namespace

void search_clients(EntrySession& run, SearchBy by) {
  Host& host = run.host;
  const std::string text = ask_search_text(host, by);
  show_help(host, Help::SearchList);
  // Every search reads the clients afresh from the ledger file.
  const std::vector<data::ClientLedger> clients = data::load_ledgers(run.ledger, run.client_count);
  const std::vector<int> matches = data::records_containing(
      clients, by == SearchBy::Name ? data::LedgerText::Name : data::LedgerText::FileNumber, text);
  int row = kFirstListRow;
  for (const int record : matches) {
    // Record numbers count from 1 and the vector from 0, so record 5 is clients[4].
    const data::ClientLedger& client = clients[static_cast<std::size_t>(record - 1)];
    // The widths 5 + 1 + 24 fill columns 43 to 72, so a row of the next page fully covers the one
    // it replaces.
    say_stored(host, row, kListColumn, kValue, fixed_width(client.file_number, 5));
    host.console().print(" ");
    say_stored_here(host, kValue, fixed_width(client.ledger_name, 24));
    ++row;
    if (row > kLastListRow) {
      row = kFirstListRow;
      // The question comes even when the ninth match was the last; going on then leads straight to
      // the closing window.
      if (!more_wanted(host)) return;
    }
  }
  show_search_end(host, matches.empty(), text);
}

}  // namespace lx::entry
