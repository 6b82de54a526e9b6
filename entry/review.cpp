// The data to be posted, valued, with the questions on no-charge, zero and
// negative entries.

#include <initializer_list>
#include <string>

#include "screens/picture.h"
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"
#include "records/entry_value.h"

namespace lx::entry {

namespace {

// Fills rows 14 and 15, which show_review() leaves free for what differs between types. For T and
// P it reads amount_charged, so review() must have worked that out first; A, F, M and R show the
// amount as the figures step left it. An unknown letter shows nothing, though figures() already
// turns those away.
void show_type_panel(EntrySession& run) {
  Host& host = run.host;
  const EntryInProgress& entry = run.current;
  switch (entry.type) {
    case 'T':
      say(host, 15, 9, kLabel, "     Time: ");
      say_stored_here(host, kValue, picture_double("##.##", entry.hours));
      say_stored_here(host, kLabel, picture_single("   Rate: $###.##/Hr ", entry.hourly_rate));
      say_stored_here(host, kLabel, picture_double(" Amount Charged: $$##,###.##", entry.amount_charged));
      break;
    case 'A':
      say(host, 14, 35, kLabel, picture_single("Distance Driven:  ##### Miles", entry.miles));
      say(host, 15, 13, kLabel, picture_single(" Rate: $###.##/Mile ", run.mileage_rate));
      say_stored_here(host, kLabel, picture_double("   Amount Charged: $$##,###.##", entry.amount));
      break;
    case 'F':
      say(host, 15, 9, kLabel, "   Amount: ");
      say_stored_here(host, kValue, picture_double("$$##,###.##", entry.amount));
      say(host, 15, 33, kLabel, picture_double(" Hours Worked ##.## ", entry.hours));
      break;
    case 'M':
      say(host, 15, 9, kLabel, "Misc Chrg: ");
      say_stored_here(host, kValue, picture_double("$$##,###.##", entry.amount));
      break;
    case 'N':
      say(host, 15, 9, kLabel, "This is a No-Charge item.  ");
      // The hours are printed as a plain number without a picture, directly on the console, so the
      // colour has to be set by hand first.
      host.console().color(kValue.foreground, kValue.background);
      host.console().print_number(entry.hours, Precision::Double);
      say_stored_here(host, kLabel, " hours will be added.");
      break;
    case 'P':
      say(host, 15, 9, kLabel, " Paid Out: ");
      say_stored_here(host, kValue, picture_double("$$##,####.##", entry.amount_charged));
      say_stored_here(host, kLabel, picture_double("      Mark-up Amount $$##,###.##", entry.markup_amount));
      break;
    case 'R':
      say(host, 15, 9, kLabel, " Received: ");
      say_stored_here(host, kValue, picture_double("$###,###.##", entry.amount));
      break;
    default:
      break;
  }
}

// Draws the window before any text, as drawing it later would cover what was written. The rows are
// fixed: the client on 11 to 13, the type's own figures on 14 and 15, and the rest from 17 to 19.
void show_review(EntrySession& run) {
  Host& host = run.host;
  const EntryInProgress& entry = run.current;
  draw_window(host, {11, 6, 20, 74, 2, 10, 1, 0, 0}, " Data to be Posted to the Client's Ledger ");
  say(host, 11, 9, kLabel, "  File No: ");
  say_stored_here(host, kValue, entry.client.file_number);
  say(host, 12, 9, kLabel, "File Name: ");
  say_stored_here(host, kValue, entry.client.ledger_name);
  say(host, 13, 9, kLabel, "Associate: ");
  say_stored_here(host, kValue, entry.associate);
  show_type_panel(run);
  say(host, 17, 9, kLabel, "     Date: ");
  // The month is cut to its first three letters, so March is shown as Mar; the day comes from the
  // entry, the month and year from the session.
  say_stored_here(host, kValue, run.month.substr(0, 3) + " " + entry.day + " " + run.year);
  say(host, 18, 9, kLabel, "   Source: ");
  say_stored_here(host, kValue, entry.source);
  say(host, 19, 9, kLabel, "  Subject: ");
  say_stored_here(host, kValue, entry.subject);
}

// A stretch of the question in one colour. The text is a view, so it must outlive the call to
// question(); the string literals used here do.
struct Piece {
  Colours colours;
  std::string_view text;
};

// The red question window over the review; gives the capitalised answer.
std::string question(Host& host, int col, std::initializer_list<Piece> pieces) {
  draw_window(host, kQuestionWindow, kQuestionTitle);
  beep_tune(host);
  host.console().locate(6, col);
  // Each piece continues where the one before it ended, so only the starting column is given and a
  // piece of another length, such as NEGATIVE for NO - CHARGE, shifts the rest along.
  for (const Piece& piece : pieces) say_stored_here(host, piece.colours, piece.text);
  return to_capitals(line_input_here(host, kOnRed, "", true));
}

}  // namespace

// Values the entry, shows it, and asks about it only when it is no-charge, zero or negative.
// Dropping the entry means going to NewEntry, where new_entry() replaces run.current with a blank
// one.
Step review(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  // Must come before show_review(), which displays the result for some types, and before the test
  // for zero or negative amounts below.
  entry.amount_charged = data::typed_charge(entry.type, entry.hourly_rate, entry.hours, entry.amount);
  show_review(run);
  // Handled first, so a no-charge entry gets this one question and not the one on zero amounts as
  // well. Here only Y keeps the entry; a bare Enter drops it.
  if (entry.type == 'N') {
    const std::string answer = question(host, 14, {{kOnRed, "This is a NO-CHARGE item, "}, {kOnRed, " Is it correct ?  Y/N "}});
    return answer == "Y" ? Step::FinalCheck : Step::NewEntry;
  }
  // An amount charged of 25 skips the question, 0 is announced as NO - CHARGE and -25 as NEGATIVE,
  // the latter in its own colours.
  if (entry.amount_charged <= 0) {
    const bool zero = entry.amount_charged == 0;
    const Piece kind = zero ? Piece{kOnRed, "NO - CHARGE "} : Piece{{31, 4}, "NEGATIVE "};
    const std::string answer =
        question(host, 15, {{kOnRed, "This is a "}, kind, {kOnRed, "item, "}, {kOnRed, " Is it correct ?  Y/N "}});
    // The rule is the reverse of the no-charge one: only N drops the entry, while Enter or any
    // other text lets it go on to the final check.
    if (answer == "N") return Step::NewEntry;
  }
  return Step::FinalCheck;
}

}  // namespace lx::entry
