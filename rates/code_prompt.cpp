// The opening screens: the printer note, the code prompt with its code
// screen, and the erase confirmation.

#include "common/text_entry.h"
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
  print_at(host, 5, 21, "80 Column Printers", 15, 2);
  print_at(host, 7, 22, "The Printer is not used in this section");
  return Step::CodePrompt;
}

Step code_prompt(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, {11, 6, 17, 76, 3, 13, 5, 0, 1});
  host.console().color(15, 5);
  print_at(host, 12, 15, "You are now in the section for setting various rates");
  print_at(host, 13, 15, "====================================================");
  print_at(host, 15, 8, "If you want to ERASE ALL data or start System for the FIRST time,");
  print_at(host, 16, 8, "then type in the proper code.  This will erase all data in this");
  print_at(host, 17, 8, "section only.   (Type the word CODE to obtain the proper erase code)");
  print_at(host, 17, 39, "CODE", 12, 5);

  draw_window(host, {20, 6, 22, 76, 3, 14, 4, 0, 1}, " Tapping RETURN does not erase anything ");
  print_at(host, 21, 7, "Normally just tap <RETURN> key to proceed ", 15, 4);
  const std::string answer = text_entry_own_cell(host);

  if (answer == "CODE") return Step::CodeScreen;
  if (answer == session.erase_code) return Step::EraseConfirmation;
  if (answer.size() > kLongestPlainAnswer) return Step::PrinterNote;
  return Step::AutomaticErase;
}

Step code_screen(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kNarrowFrame, kSectionTitle);
  draw_window(host, {6, 6, 11, 74, 2, 142, 4, 0, 1}, " Do NOT type this unless you MEAN IT!! ");
  print_at(host, 7, 20, "The ERASE Code is all capitals; no spaces", 15, 4);
  host.console().color(7, 4);
  print_stored_at(host, 9, 27, session.erase_code);
  print_at(host, 15, 12, "Make a Note of the Code and type it in at the NEXT screen.", 15, 1);
  draw_window(host, {19, 6, 21, 74, 2, 14, 4, 0, 1}, " Nothing is Changed at this area ");
  print_at(host, 20, 24, "Tap any key when ready to proceed", 15, 4);
  (void)wait_for_key(host);
  return Step::PrinterNote;
}

Step erase_confirmation(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kNarrowFrame, kSectionTitle);
  print_at(host, 15, 12, "This ERASES ALL Professional's Rates etc.  O.K?  Yes/No ", 15, 1);
  if (text_entry_own_cell(host) != "YES") return Step::PrinterNote;
  erase_all_rates(session);
  return Step::AutomaticErase;
}

}  // namespace lx::rates
