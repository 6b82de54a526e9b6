// The financial editor: the nine money and hours totals of the record being
// edited, corrected one by one or wiped with NEW ACCOUNT. The YES of the
// confirmation is the one moment the record (with the corrections of the
// record editor) is written.

#include <array>
#include <optional>
#include <cmath>
#include <string>
#include <string_view>

#include "clients/client_session.h"
#include "clients/record_fields.h"
#include "clients/client_screen.h"
#include "screens/picture.h"
#include "screens/screen_text.h"
#include "screens/tunes.h"
#include "screens/window.h"
#include "platform/host.h"
#include "records/money.h"
#include "books/history_appending.h"
#include "books/history_writing.h"

namespace lx::clients {

namespace {

// Twelve characters wide, so a total shown from column 39 ends at 50, the right edge of the
// present pane, and one shown from column 64 ends at 75, inside the new pane's edge at 76.
constexpr std::string_view kAmount = "$######,.##-";
// The words are part of the picture, so the new account pane prints prompt and value in one call.
constexpr std::string_view kNewAmount = "New Amt $##.##";

// One total as both screens show it. The first label and the two pictures after it serve
// correct_totals; the last two members serve reset_for_new_account.
struct TotalRow {
  // The same row is used in both panes, which keeps the present and the new value of a total side
  // by side.
  int row;
  // A pointer to member, so one loop can read and change nine different fields of whichever record
  // it is given.
  double data::ClientLedger::*field;
  std::string_view label;
  std::string_view present_picture;
  std::string_view new_picture;
  std::string_view prompt;
  bool blinking_dots;  // the totals the posting carries on
  std::string_view new_account_label;
  std::string_view new_account_picture;
};

using data::ClientLedger;
// The order here is the order in which the operator is asked. Rows 12 to 20 must stay inside the
// panes, which span rows 12 to 23, and the present labels are 34 characters long so that they end
// at column 38, just before the value at 39.
constexpr std::array<TotalRow, 9> kTotals{{
    {12, &ClientLedger::charged_this_period, "AMOUNTS CHARGED this session .....", kAmount, kAmount, "New Amt ",
     false, "AMOUNTS CHARGED during this input session ..", kNewAmount},
    {13, &ClientLedger::balance_due, "BALANCE DUE at START of session ..", kAmount, kAmount, "New Amt ", true,
     "BALANCE DUE at the START of this session ...", kNewAmount},
    {14, &ClientLedger::last_line, "Line Position of LAST Ledger item.", "      ##   ", "      ##", "New Pos ",
     false, "Line Position of LAST Ledger item ..........", "New Pos  ##   "},
    {15, &ClientLedger::received_this_period, "AMOUNTS RECEIVED this session ....", kAmount, kAmount, "New Amt ",
     false, "AMOUNTS RECEIVED this session ..............", kNewAmount},
    {16, &ClientLedger::total_hours, "TOTAL HOURS worked on this file ..", " ######,.##-", " ######,.##-",
     "New Hrs ", true, "TOTAL HOURS worked on this file ............", "New Hrs  ##.##"},
    {17, &ClientLedger::total_dollars, "TOTAL DOLLARS charged to file ....", kAmount, kAmount, "New Amt ", true,
     "TOTAL DOLLARS charged to this file .........", kNewAmount},
    {18, &ClientLedger::services_dollars, "TOTAL DOLLARS - SERVICES *ONLY* ..", kAmount, kAmount, "New Amt ", false,
     "TOTAL DOLLARS - SERVICES *ONLY* ............", kNewAmount},
    {19, &ClientLedger::prepaid_this_period, "PREPAID DOLLARS this session .....", kAmount, kAmount, "New Amt ",
     false, "TOTAL PREPAID/PAIDOUT DOLLARS this session .", kNewAmount},
    {20, &ClientLedger::prepaid_addon, "PREPAID ADD-ON CHARGES ...........", kAmount, kAmount, "New Amt ", false,
     "TOTAL ADD-ON CHARGES for Prepaid Amounts ...", kNewAmount},
}};

// Draws only; the answer is read afterwards by financial_editor. The texts come from the record in
// memory, so they already include what the record editor changed but has not yet written.
void show_opening_screen(ClientSession& run) {
  Host& host = run.host;
  const ClientLedger& record = run.record;
  draw_main_window(host);
  draw_window(host, {4, 4, 6, 76, 2, 7, 4, 0, 0}, " Present  FILE NUMBER / NAME  Data for this Record. ");
  say(host, 2, 25, {7, 1}, "This is COMPUTER RECORD # ");
  // The number goes where the cursor stopped: 26 characters from column 25 leave it at column 51.
  say_number(host, 2, host.console().col(), kOnBlue, run.selected);
  show_record_texts(host, 5, {7, 4}, kOnRed, {record.file_number, record.ledger_name, record.responsibility});
  draw_window(host, {9, 4, 13, 76, 2, 14, 4, 0, 0}, " To Make Changes in the FOLLOWING FINANCIAL DATA ");
  say(host, 9, 11, kOnRed, "Tap <RETURN> for any item that is NOT going to be changed or");
  say(host, 10, 11, kOnRed, "Enter a 0 (zero) to change 'New Amt' to zero, in NEXT frame.");
  say(host, 11, 38, {31, 4}, "-or-");
  say(host, 12, 12, kOnRed, "Type  'NEW ACCOUNT'  to erase ALL old monetary data --- ");
  say(host, 13, 17, kOnRed, "or tap <RETURN> if only certain items are to be changed.  ");
  say(host, 20, 28, kOnBlue, "Tap  <RETURN>  When Ready");
  say(host, 21, 38, kBlinkOnBlue, " or ");
  say(host, 22, 27, kOnBlue, "Type the words  NEW ACCOUNT");
}

// A typed amount: a value other than 0 replaces the total, the text "0" alone
// sets it to 0, anything else (letters, empty, 0.00) keeps it. A value no
// total can hold (an overflowing exponent) is taken as no value, and so is
// one beyond a single's range: the posting carries the balance, the hours and
// the line in singles, where it would become infinite.
void apply_typed(double& total, const std::string& typed) {
  const double value = text_value(typed);
  // The cast is a range test and the double itself is stored. A value of 1E39 fits a double but is
  // infinite as a float, so the total keeps its old value.
  if (value != 0 && std::isfinite(static_cast<float>(value))) total = value;
  // The text is compared, not the value, because letters and an empty answer must not be mistaken
  // for a zero. A "0" with a blank beside it does not match either.
  if (typed == "0") total = 0;
}

// The totals as they are, left, and as typed, right.
constexpr WindowSpec kPresentPane{
    .top = 12, .left = 4, .bottom = 23, .right = 50, .frame_style = 2, .colour = 10, .background = 1};
// Shares top and bottom with the present pane so that the rows line up across the two.
constexpr WindowSpec kNewPane{.top = 12, .left = 53, .bottom = 23, .right = 76, .frame_style = 2, .colour = 10, .background = 1};

void correct_totals(ClientSession& run) {
  Host& host = run.host;
  constexpr Colours kOnWhite{0, 7};
  host.console().color(kOnWhite.foreground, kOnWhite.background);
  draw_window(host, {7, 4, 9, 76, 2, 14, 7, 0, 0}, " To Make Changes in the FOLLOWING FINANCIAL DATA ");
  say(host, 7, 11, kOnWhite, "Tap <RETURN> for any item that is NOT going to be changed or");
  say(host, 8, 17, kOnWhite, "Enter a 0 (zero) to change 'New Amt' to zero");
  say(host, 9, 32, kOnWhite, "Do NOT use commas");
  say(host, 9, 35, {31, 7}, "NOT");
  host.console().color(kOnWhite.foreground, kOnWhite.background);
  draw_window(host, kPresentPane, " Present Financial Data ");
  draw_window(host, kNewPane, " New Data ");
  for (const TotalRow& total : kTotals) {
    double& value = run.record.*total.field;
    say(host, total.row, 5, kOnBlue, total.label);
    say(host, total.row, 39, kOnBlue, picture_double(total.present_picture, value));
    say(host, total.row, 55, kOnBlue, total.prompt);
    if (total.blinking_dots) say(host, total.row, 37, kBlinkOnBlue, "..");
    for (;;) {
      const std::string typed = enter_text(host, total.row, 64, kOnBlue);
      // The posting carries the balance on in singles: beyond this its cents would change.
      if (total.field != &ClientLedger::balance_due || data::keeps_its_cents(text_value(typed))) {
        apply_typed(value, typed);
        break;
      }
      beep_tune(host);
      std::string note = "  A balance is kept to the cent up to " + std::string(data::kLargestKeptAmount) +
                         " only: type it again.";
      note.resize(72, ' ');
      say(host, 9, 5, kOnWhite, note);
      say(host, total.row, 64, kOnBlue, std::string(12, ' '));
    }
    say(host, total.row, 64, kOnBlue, picture_double(total.new_picture, value));
  }
}

// Clears the record in memory only and shows the outcome in the panes. The stored record stays as
// it was until confirm gets a YES.
void reset_for_new_account(ClientSession& run) {
  Host& host = run.host;
  run.record.reset_for_new_account();
  draw_window(host, {9, 4, 13, 76, 2, 4, 4, 0, 0});
  draw_window(host, kPresentPane, " This is a New Account ");
  draw_window(host, kNewPane, " New Data ");
  say(host, 9, 25, kOnRed, "This file is in the OPEN category");
  for (const TotalRow& total : kTotals) {
    say(host, total.row, 6, kOnBlue, total.new_account_label);
    // Read back from the record after the reset, so the pane shows what a YES would write.
    say(host, total.row, 54, kOnBlue, picture_double(total.new_account_picture, run.record.*total.field));
  }
}

// A balance due changed here goes into the posting history now, dated
// today, before the record: statements and the aged list then date it when
// it happened, and the next posting finds nothing to date.
void record_balance_change(ClientSession& run) {
  const data::ClientLedger stored = run.ledger.read(run.selected);
  const std::optional<data::Cents> before = data::printed_cents(stored.balance_due, Precision::Double);
  const std::optional<data::Cents> after = data::printed_cents(run.record.balance_due, Precision::Double);
  if (!before || !after || *before == *after) return;
  const ClockReading now = run.host.clock();
  data::append_history_block(run.data_directory,
                             data::balance_change_block(run.selected, run.record.file_number, run.record.ledger_name,
                                                        *before, *after, {now.year, now.month, now.day}));
}

Step confirm(ClientSession& run) {
  Host& host = run.host;
  draw_window(host, {7, 4, 9, 76, 2, 14, 1, 0, 0}, " Confirming Edited Changes ");
  say(host, 7, 5, kOnBlue, "  You MUST enter the value YES to make the NEW AMT change permanent.");
  say(host, 8, 5, kOnBlue, "    Any other value will then erase the corrections you just made.");
  for (;;) {
    const std::string answer =
        ask_line_capitals(host, 9, 5, kOnBlue, "      Is the displayed new and corrected data O.K.   YES/NO ");
    if (is_yes(answer)) {
      record_balance_change(run);
      run.ledger.write(run.selected, run.record);
      run.keys_current = false;
      return Step::OtherChanges;
    }
    if (is_no(answer) || answer.empty()) return Step::SelectionWithMainWindow;
    // The refused answer is wiped before the question is asked again.
    say(host, 9, 5, kOnBlue, std::string(72, ' '));
  }
}

}  // namespace

// Needs the selected number and the record that record_editor left in the session. Both branches
// change only that record, and both end in the same confirmation.
Step financial_editor(ClientSession& run) {
  show_opening_screen(run);
  const std::string choice = to_capitals(enter_text(run.host, 17, 38, kOnBlue));
  // Capitals are made first, so "new account" matches too. Any other text, even a near miss, leads
  // to the item by item corrections, which erase nothing by themselves.
  if (choice == "NEW ACCOUNT") {
    reset_for_new_account(run);
  } else {
    correct_totals(run);
  }
  return confirm(run);
}

}  // namespace lx::clients
