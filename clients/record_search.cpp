/*
 * Lists the client records whose name, file number or status contains a text. The search kind
 * selects a constant SearchScreen holding the wording, the field and the layout, so one routine
 * serves all three searches. It obtains the text, loads the records, gets the matching record
 * numbers and shows them a page at a time. Nothing is handed back to the caller: the operator
 * reads a record number here and types it in record selection.
 */
#include "clients/record_search.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "clients/client_screen.h"
#include "screens/window.h"
#include "records/client_lookup.h"
#include "records/table_loading.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

// Rows 5 to 12 make the eight lines of a page; the window's frame starts at row 4.
constexpr int kFirstHitRow = 5;
constexpr int kLastHitRow = 12;

// What differs between the searches. An empty prompt means that no question is asked and
// fixed_text is searched for instead.
struct SearchScreen {
  std::string_view title;
  std::string_view prompt;  // empty: the search text is fixed
  std::string_view fixed_text;
  data::LedgerText field;
  bool hit_shows_file_number;
  int hit_column;
  Colours page_line_colours;
  Colours page_or_colours;
  std::string_view no_hit_message;
  // When false, the message stands alone without the search text after it.
  bool no_hit_shows_text;
};

constexpr SearchScreen kNameSearch{" Possible Names and Their RECORD NUMBERS ",
                                   "Search for what string?    [ This <IS> case sensitive ]  ",
                                   "",
                                   data::LedgerText::Name,
                                   false,
                                   12,
                                   kBlinkOnBlue,
                                   kOnBlue,
                                   "No such NAME string can be found for the criterion ",
                                   true};
constexpr SearchScreen kFileNumberSearch{" Possible File Numbers and Their RECORD NUMBERS ",
                                         "Search for what number string?  ",
                                         "",
                                         data::LedgerText::FileNumber,
                                         true,
                                         8,
                                         kOnBlue,
                                         kBlinkOnBlue,
                                         "No such FILE string can be found for the criterion ",
                                         true};
// The status field is searched for the fixed text "C", the letter the record editor stores when a
// file is closed.
constexpr SearchScreen kClosedSearch{" Closed Files ",
                                     "",
                                     "C",
                                     data::LedgerText::Status,
                                     true,
                                     8,
                                     kOnBlue,
                                     kBlinkOnBlue,
                                     "It appears there are no CLOSED FILES available for re-use",
                                     false};

// ClosedFiles leaves the switch and takes the return below it, so the function returns a screen on
// every path.
const SearchScreen& screen_for(SearchKind kind) {
  switch (kind) {
    case SearchKind::Name:
      return kNameSearch;
    case SearchKind::FileNumber:
      return kFileNumberSearch;
    case SearchKind::ClosedFiles:
      break;
  }
  return kClosedSearch;
}

// Only the name has a fixed column. The rest follows from wherever the cursor stands, so its
// position moves with the length of the name.
void show_hit(Host& host, const SearchScreen& screen, int row, const data::ClientLedger& record, int n) {
  say_stored(host, row, screen.hit_column, kOnBlue, record.ledger_name);
  if (screen.hit_shows_file_number) say_stored_here(host, kOnBlue, record.file_number);
  host.console().print(" ... Record Number -- ");
  host.console().print_number(n, Precision::Single);
}

// Eight lines are full: the operator ends the search or sees the next page.
bool next_page_wanted(Host& host, const SearchScreen& screen) {
  host.tone(500, 1);
  host.tone(1000, 2);
  say(host, 2, 15, screen.page_line_colours, "Tap <RETURN> to END or any other key to continue.");
  // Column 35 is 15 plus the 20 characters before "or" in the line above, so the word is repainted
  // in its own colours. Changing that wording means moving this column.
  say(host, 2, 35, screen.page_or_colours, "or");
  if (wait_for_key(host) == "\r") return false;
  // The question fills 49 columns from column 15, so 52 blanks cover all of it before the next
  // page is written.
  say(host, 2, 15, kOnBlue, std::string(52, ' '));
  return true;
}

void show_no_hits(Host& host, const SearchScreen& screen, const std::string& text) {
  draw_window(host, {16, 6, 21, 74, 4, 14, 4, 1, 1}, " No Hits ");
  // Message and text are centred together on column 40. The name message has 51 characters; with a
  // text of 5 that makes 56, half is 28, and the line starts at column 12. A long text would give
  // a column left of the screen, so 1 is the least.
  const double half = static_cast<double>(screen.no_hit_message.size() + text.size()) / 2;
  const int col = std::max(1, round_even(40 - half));
  if (!screen.no_hit_shows_text) {
    say(host, 18, col, {15, 4}, screen.no_hit_message);
    return;
  }
  say(host, 18, col, {31, 4}, screen.no_hit_message);
  // The criterion is shown as far as the row holds it.
  const int room = std::max(0, ScreenPage::kCols - host.console().col());
  say_stored_here(host, {15, 4}, std::string_view(text).substr(0, static_cast<std::size_t>(room)));
}

}  // namespace

void search_records(Host& host, const data::LedgerFile& ledger, int ledger_count, SearchKind kind) {
  const SearchScreen& screen = screen_for(kind);
  const WindowSpec window{4, 4, 23, 76, 1, 12, 1, 0, 0};
  draw_window(host, window, screen.title);
  host.console().color(kOnBlue.foreground, kOnBlue.background);
  int row = kFirstHitRow;
  const std::string text =
      screen.prompt.empty() ? std::string(screen.fixed_text) : ask_line(host, 15, 7, kOnBlue, screen.prompt);
  // Drawing the window again clears the question and the typed answer before the hits are listed.
  draw_window(host, window, screen.title);
  const std::vector<data::ClientLedger> ledgers = data::load_ledgers(ledger, ledger_count);
  const std::vector<int> hits = data::records_containing(ledgers, screen.field, text);
  for (const int n : hits) {
    // Record numbers start at 1 and the vector at 0, so record 1 is element 0.
    show_hit(host, screen, row, ledgers[static_cast<std::size_t>(n - 1)], n);
    ++row;
    // The eighth hit fills row 12 and takes the row to 13, which brings up the page question; a
    // ninth hit starts at row 5 again. Ending there returns at once, without the closing "When
    // Ready" wait below.
    if (row > kLastHitRow) {
      row = kFirstHitRow;
      if (!next_page_wanted(host, screen)) return;
    }
  }
  if (hits.empty()) show_no_hits(host, screen, text);
  say(host, 2, 28, kBlinkOnBlue, "Tap <RETURN> When Ready.");
  wait_for_key(host);
}

}  // namespace lx::clients
