// The subject of the entry: typed comments, the miles of a mileage entry,
// or the check register number of a receipt.

#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/help_windows.h"
#include "entry/prompts.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

constexpr float kHighMiles = 500;

// Miles of 500 or more are questioned before the comment is typed.
bool high_miles_accepted(Host& host, float miles) {
  // Only N or REDO, in any letters, rejects the miles; a bare Enter accepts them.
  draw_window(host, {4, 6, 8, 74, 2, 135, 1, 0, 0}, kQuestionTitle);
  beep_tune(host);
  say_number(host, 6, 20, kOnBlue, miles);
  say_stored_here(host, kLabel, " miles seems high. ");
  host.console().print(" Is it correct ?  Y/N ");
  const std::string answer = to_capitals(line_input_here(host, kValue, "", true));
  return answer != "N" && answer != "REDO";
}

}  // namespace

// The type picks the way the subject is built: miles plus typed text for A, file and check number
// for R, plain comments for the rest. A cancel on any of them returns NewEntry, which drops the
// whole entry, and success leads to Review.
Step comments_prompt(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  show_help(host, Help::Comments);
  if (entry.type == 'A' && entry.miles >= kHighMiles && !high_miles_accepted(host, entry.miles)) {
    return Step::NewEntry;
  }
  if (entry.type == 'A') {
    entry.subject = data::mileage_subject(entry.miles);
    say_stored(host, 20, 10, kValue, entry.subject);
    const std::string typed = enter_text(host, 20, 21, kValue);
    if (cancels_free_text(typed)) return Step::NewEntry;
    // What is typed is added after the mileage text, so an empty answer leaves the miles alone as
    // the subject.
    entry.subject += typed;
    say_stored(host, 20, 10, kValue, entry.subject);
    return Step::Review;
  }
  if (entry.type == 'R') {
    show_help(host, Help::ReceiptComments);
    // This subject is provisional, shown so that the check number can be typed behind it;
    // receipt_subject replaces it below.
    entry.subject = "Received " + entry.typed_file_number + "-";
    show_prompt(host, Prompt::Comments);
    say_stored(host, 20, 10, kValue, entry.subject);
    // The cursor must land just after the dash. From column 10, "Received " takes 9 columns, the
    // number its own length and the dash 1: for "1234" that is 10 + 9 + 4 + 1 = 24, the same as 20
    // + 4.
    const int col = 20 + static_cast<int>(entry.typed_file_number.size());
    const std::string check_number = enter_text(host, 20, col, kValue);
    if (cancels_free_text(check_number)) return Step::NewEntry;
    entry.subject = data::receipt_subject(entry.typed_file_number, check_number);
    return Step::Review;
  }
  show_prompt(host, entry.type == 'P' ? Prompt::PrepaidComments : Prompt::Comments);
  const std::string typed = enter_text(host, 20, 10, kValue);
  if (cancels_free_text(typed)) return Step::NewEntry;
  // An empty comment is stored as kNoSubject, so the subject is not simply left as typed.
  entry.subject = typed.empty() ? std::string(data::kNoSubject) : typed;
  return Step::Review;
}

}  // namespace lx::entry
