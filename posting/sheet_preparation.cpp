/*
 * Walks the operator through getting one client's paper ledger sheet into the printer at the right
 * line, then feeds the paper down to it. prepare_sheet is the centre: it names the sheet, asks for
 * a starting row, lets the operator go back and choose again, and leaves the row in PostingTotals.
 * The remaining screens stand alone: an advice page, and a waiting window in which show_position
 * paints a running number, so show_please_wait has to be drawn before it.
 */
#include "posting/sheet_preparation.h"

#include <cmath>
#include <string>

#include "screens/screen_text.h"
#include "screens/section_screens.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "records/field_codec.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {
namespace {

constexpr Colours kOnMagenta{15, 5};
constexpr Colours kBlackOnGrey{0, 7};
// Has the same corners as the new-account window, so drawing the question covers that warning once
// its key has been tapped.
constexpr WindowSpec kQuestionWindow{16, 4, 18, 76, 3, 12, 1, 0, 0};
// Typed at the confirmation, not at the row question, to start the choice over.
constexpr int kReselect = 99;

void show_placement(Host& host, const data::ClientLedger& client, std::size_t entries) {
  draw_window(host, {21, 4, 23, 76, 3, 14, 7, 0, 0}, " Place LEDGER SHEET with this File Number & Name in the printer");
  const std::string number = data::trim_trailing_blanks(client.file_number);
  const std::string name = data::trim_trailing_blanks(client.ledger_name);
  // Centres number, " -- " and name on column 40 by stepping back half their width; the final 2 is
  // half of the four-character separator. A 6-character number and a 10-character name give 40 - 3
  // - 5 - 2 = 30, so the 20 characters fill columns 30 to 49. Trailing blanks are trimmed first,
  // or they would push the text to the left.
  const int column = round_even(40.0 - static_cast<double>(number.size()) / 2.0 -
                                static_cast<double>(name.size()) / 2.0 - 2.0);
  say_stored(host, 22, column, kBlackOnGrey, number);
  // Continues from wherever the cursor stands after the number, so nothing may move the cursor
  // between these three outputs.
  say(host, host.console().row(), host.console().col(), kBlackOnGrey, " -- ");
  say_stored_here(host, kBlackOnGrey, client.ledger_name);
  const double lines = static_cast<double>(entries) + 4;
  say(host, 23, 24, kBlackOnGrey, "There will be " + number_text(lines, Precision::Single) + "  lines of data.");
}

void possible_new_account(Host& host) {
  draw_window(host, {16, 4, 18, 76, 3, 7, 4, 0, 0}, " Possible New Account ");
  beep_tune(host);
  say(host, 16, 8, kOnRed, "If you are SURE this account is being printed for the first time");
  say(host, 17, 16, kOnRed, "then insert a NEW & BLANK sheet into the printer");
  say(host, 19, 28, {31, 4}, " Tap any key when ready ");
  wait_for_key(host);
}

// A row the paper can be fed to: a whole number of lines from the top, at most `highest`.
bool feedable(double row, int highest) { return row >= 0 && row <= highest && std::floor(row) == row; }

// The row question, asked until the answer is a row of the sheet; 0 is the
// automatic line, taken only when the stored last line is such a row.
double ask_row(Host& host, float sheet_line) {
  // Leaves only with an acceptable row; a refused answer sounds the tune and the question is put
  // again on the same line.
  for (;;) {
    // Wipes the previous question and answer, which would otherwise show behind the new one.
    say(host, 17, 10, kOnBlue, std::string(67, ' '));
    host.console().locate(17, 10);
    const double row =
        host.console().line_input_number("Which ROW on the Ledger Sheet do you want to start Printing? ", false);
    // The two limits differ: a typed row may reach kBottomLine, while the stored line may be up to
    // two lines lower. A stored line of kBottomLine + 1 is therefore accepted as automatic, but
    // the same number typed is refused. Fractions and negative rows fail both tests.
    const bool typed_row_ok = row != 0 && feedable(row, kBottomLine);
    const bool automatic_ok = row == 0 && feedable(sheet_line, kHighestLastLine);
    if (typed_row_ok || automatic_ok) return row;
    beep_tune(host);
  }
}

}  // namespace

void show_advice_screen(Host& host) {
  draw_program_frame(host, advice_frame());
  draw_window(host, {3, 15, 12, 65, 1, 15, 5, 0, 0});
  say(host, 3, 35, {29, 5}, "N O T E !!");
  say(host, 4, 25, {13, 5}, std::string(30, '\xCD'));
  say(host, 5, 17, kOnMagenta, "Error Recovery:");
  say(host, 7, 17, kOnMagenta, "a] You run off the bottom of a sheet:");
  say(host, 8, 17, kOnMagenta, "   -- It's gone!  Use the raw data input");
  say(host, 9, 17, kOnMagenta, "b] You print to the wrong LEDGER:");
  say(host, 10, 17, kOnMagenta, "   -- Make a photocopy / cut & paste");
  say(host, 11, 17, {14, 5}, "The Data Integrity will always be O.K.");
  say(host, 12, 17, {14, 5}, "         -- You just won't have Hard Copy.");
}

// Nothing is fed and the totals stay untouched until the operator confirms, so choosing again
// costs no paper.
void prepare_sheet(Host& host, const data::ClientLedger& client, std::size_t entries, PostingTotals& totals) {
  double row = 0;
  for (;;) {
    show_placement(host, client, entries);
    // An account with no hours and no last line adds up to 0 and is taken as possibly new. The
    // prompt waits for a key, so it is read before the question window is drawn over it.
    if (totals.hours_total + totals.sheet_line == 0) possible_new_account(host);
    draw_window(host, kQuestionWindow, " Starting Line");
    say(host, 16, 14, {11, 1},
        "Unless you over-ride, you will print on line #" + number_text(totals.sheet_line, Precision::Single) + " ");
    say(host, 18, 13, {7, 1}, "or Tap <RETURN> if you want AUTOMATIC line calculation");
    say(host, 18, 13, {30, 1}, "or");
    row = ask_row(host, totals.sheet_line);
    say(host, 18, 10, {7, 1}, "Tap ANY Key When Ready to PRINT or Input  99  to re-select.");
    host.console().color(kOnBlue.foreground, kOnBlue.background);
    const double confirmation = host.console().line_input_number(" ", false);
    // 99 repeats everything from the placement window on, and the earlier row is dropped; a
    // different number accepts the row.
    if (confirmation != kReselect) break;
  }
  // Both branches leave row and sheet_line equal: 0 takes the stored line, and a typed row
  // replaces it for the posting that follows.
  if (row == 0) {
    row = totals.sheet_line;
  } else {
    totals.sheet_line = static_cast<float>(row);
  }
  // The cast loses nothing, because ask_row lets through only whole, non-negative rows. Row 12
  // sends twelve line ends and row 0 sends none; the feed counts from where the paper stands.
  const int feed = static_cast<int>(row);
  for (int line = 0; line < feed; ++line) host.printer().end_line();
}

void show_please_wait(Host& host) {
  draw_window(host, {5, 10, 13, 70, 2, 127, 5, 0, 1});
  say(host, 7, 35, kOnRed, "Please Wait");
  say(host, 9, 33, kOnRed, "Readying Printer");
}

// Draws no window of its own; the number lands inside the one from show_please_wait.
void show_position(Host& host, std::size_t position) {
  say_number(host, 11, 39, kOnRed, static_cast<double>(position));
}

}  // namespace lx::posting
