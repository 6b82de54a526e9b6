// The client's file number: Enter for the last one, -1 and -2 for the
// searches, and the look-up by numeric value in the client table.

#include "screens/tunes.h"
#include "records/client_lookup.h"
#include "entry/client_search.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/help_windows.h"
#include "entry/prompts.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

// The label of kFileNumber ends at column 62 of row 12, so the last number goes in at column 63.
// It has to follow show_help(), which draws the window it stands in.
void show_file_number_help(EntrySession& run) {
  show_help(run.host, Help::FileNumber);
  say_stored(run.host, 12, 63, kValue, run.last_file_number);
}

// The ledger has no such client; it can only be added in the client master list.
void tell_no_such_file(Host& host) {
  draw_window(host, kRefusalWindow, " No Such File Number ");
  beep_tune(host);
  say(host, 5, 10, kGreyOnRed, "There is No Ledger Sheet,  Do You Want To Add The Listing");
  say(host, 6, 10, kGreyOnRed, "In Order To Create One?");
  host.console().print("   YES or NO ");
  say(host, 7, 10, kOnRed, "You can not add a Ledger Sheet in this version");
  say(host, 8, 10, kOnRed, "Make a note and add it next time.   Please tap <RETURN>");
  say(host, 8, 57, {30, 4}, "<");
  say(host, 8, 64, {30, 4}, ">");
  host.console().locate(8, 65);
  // Serves as a pause: the line typed is dropped, so YES and NO lead to the same place.
  line_input_here(host, kOnRed, "", false);
}

}  // namespace

Step file_number_prompt(EntrySession& run) {
  Host& host = run.host;
  show_file_number_help(run);
  draw_error_recovery(host);
  // Eight blanks wipe the answer left on the row, since this step can return to itself without the
  // screen being drawn again.
  show_answer(host, Prompt::FileNumber, std::string(8, ' '));
  show_prompt(host, Prompt::FileNumber);
  std::string typed = to_capitals(edit_answer(host, Prompt::FileNumber));
  if (typed.empty()) {
    typed = run.last_file_number;
    show_answer(host, Prompt::FileNumber, typed);
  }
  run.last_file_number = typed;
  // Still empty here means Enter was tapped before there was a last number to fall back on.
  if (typed.empty()) {
    beep_tune(host);
    return Step::FileNumber;
  }
  // Tested before the look-up, so neither code is taken for a client's number. After the search
  // the prompt is asked afresh.
  if (typed == "-1" || typed == "-2") {
    search_clients(run, typed == "-1" ? SearchBy::Name : SearchBy::FileNumber);
    return Step::FileNumber;
  }
  if (cancels(typed)) return Step::NewEntry;

  const int row = data::find_by_whole_value(run.client_table, typed);
  // Rows count from 1 and 0 means no match: row 3 is element 2 of the table, and 0 must never
  // reach the subtraction below.
  if (row == 0) {
    tell_no_such_file(host);
    return Step::NewEntry;
  }
  EntryInProgress& entry = run.current;
  entry.typed_file_number = typed;
  // The table supplies just the record number; the client itself is read from the ledger for this
  // entry.
  entry.client = run.ledger.read(run.client_table[static_cast<std::size_t>(row - 1)].record_number);
  return Step::Consultant;
}

}  // namespace lx::entry
