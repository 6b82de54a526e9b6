// The opening screens: the printer note, the code prompt with its code
// screen, and the erase confirmation.

#include "screens/text_entry.h"
#include "rates/rates_session.h"
#include "rates/screen_output.h"

namespace lx::rates {
namespace {

// Answers longer than this at the code prompt start the screens again.
constexpr std::size_t kLongestPlainAnswer = 15;

}  // namespace

Step printer_note(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kNarrowFrame, kSectionTitle);
  draw_window(host, {4, 19, 8, 62, 2, 14, 2, 0, 1});
  say(host, 5, 21, kOnGreen, "80 Column Printers");
  print_at(host, 7, 22, "The Printer is not used in this section");
  return Step::CodePrompt;
}

// The answer is compared as typed, without turning it into capitals, so "code" in small letters
// counts as an ordinary answer.
Step code_prompt(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, {11, 6, 17, 76, 3, 13, 5, 0, 1});
  host.console().color(15, 5);
  print_at(host, 12, 15, "You are now in the section for setting various rates");
  print_at(host, 13, 15, "====================================================");
  print_at(host, 15, 8, "If you want to ERASE ALL data or start System for the FIRST time,");
  print_at(host, 16, 8, "then type in the proper code.  This will erase all data in this");
  print_at(host, 17, 8, "section only.   (Type the word CODE to obtain the proper erase code)");
  // Repaints the word inside the sentence above in another colour: it begins 31 characters into
  // text that starts at column 8, hence column 39. Rewording that line means moving this one.
  say(host, 17, 39, {12, 5}, "CODE");

  draw_window(host, {20, 6, 22, 76, 3, 14, 4, 0, 1}, " Tapping RETURN does not erase anything ");
  say(host, 21, 7, kOnRed, "Normally just tap <RETURN> key to proceed ");
  const std::string answer = text_entry_own_cell(host);

  if (answer == "CODE") return Step::CodeScreen;
  // Must come before the length test, since an erase code longer than 15 characters would
  // otherwise only restart the screens.
  if (answer == session.erase_code) return Step::EraseConfirmation;
  if (answer.size() > kLongestPlainAnswer) return Step::PrinterNote;
  // Plain RETURN ends up here too. The next step still erases if the stored flag amount is 0.
  return Step::AutomaticErase;
}

// Shows the code in force for this session, then goes back to the printer note, so the operator
// meets the code prompt again and can type it.
Step code_screen(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kNarrowFrame, kSectionTitle);
  draw_window(host, {6, 6, 11, 74, 2, 142, 4, 0, 1}, " Do NOT type this unless you MEAN IT!! ");
  say(host, 7, 20, kOnRed, "The ERASE Code is all capitals; no spaces");
  host.console().color(7, 4);
  print_stored_at(host, 9, 27, session.erase_code);
  say(host, 15, 12, kOnBlue, "Make a Note of the Code and type it in at the NEXT screen.");
  draw_window(host, {19, 6, 21, 74, 2, 14, 4, 0, 1}, " Nothing is Changed at this area ");
  say(host, 20, 24, kOnRed, "Tap any key when ready to proceed");
  (void)wait_for_key(host);
  return Step::PrinterNote;
}

Step erase_confirmation(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kNarrowFrame, kSectionTitle);
  say(host, 15, 12, kOnBlue, "This ERASES ALL Professional's Rates etc.  O.K?  Yes/No ");
  // Only "YES" in capitals erases; "yes", "Y" or an empty answer goes back to the printer note
  // with the file unchanged.
  if (text_entry_own_cell(host) != "YES") return Step::PrinterNote;
  erase_all_rates(session);
  return Step::AutomaticErase;
}

}  // namespace lx::rates
