// Loading the rates, the rates screen with its change question, and the
// exit question.

#include <algorithm>
#include <array>
#include <string>

#include "screens/message_box.h"
#include "screens/picture.h"
#include "screens/program_switch.h"
#include "screens/text_entry.h"
#include "records/table_loading.h"
#include "platform/suite_programs.h"
#include "rates/rates_session.h"
#include "rates/screen_output.h"

namespace lx::rates {
namespace {

// Shown when the flag amount is 0, the same value on which the automatic erase step clears the
// rates. What comes back in `choice` is not looked at: the warning only informs, and the rates
// screen follows whatever was answered.
void warn_rates_not_kept(Host& host) {
  const std::array<std::string, 7> lines{
      "If you want to save this data please enter a value",
      "of a least $1.00 in FLAG AMOUNT [ Item #5 ].  None",
      "of these rates will be saved unless this is done. ",
      "",
      "There are cases where you do not want to have this",
      "data saved on disk.  Set it for zero (0) at the end",
      "of a session if you want to erase these rates.",
  };
  int choice = 0;
  WARNING(host, 6, lines, "0", choice);
}

void show_rate_lines(const RatesSession& session) {
  Host& host = session.host;
  print_at(host, 3, 3, "1  -  Month    JAN FEB etc    ");
  print_stored_at(host, 3, 49, session.month);
  print_at(host, 4, 3, "2  -  Year     1989 etc");
  print_stored_at(host, 4, 48, session.year);
  print_at(host, 5, 3, picture_single("3  -  Mileage rates $x.xx/mile          $#####.##", session.mileage_rate));
  print_at(host, 6, 3, picture_single("4  -  Markup Factor   xx.xx%              ####.##%", session.markup_percent));
  print_at(host, 7, 3, picture_single("5  -  Client's Bill Flag Amount $x,xxx  $####,.##", session.flag_amount));
}

void show_professionals(const RatesSession& session) {
  Host& host = session.host;
  print_at(host, 9, 3, "Professional's I.D., Name & Hourly Rate");
  // The rule is as long as the heading above it, 39 characters. The column title is written over
  // it and so has to come second; its text starts at column 8, where the identifiers are printed
  // below.
  print_at(host, 10, 3, std::string(39, static_cast<char>(205)));
  print_at(host, 10, 7, " I.D. ");
  // With fewer professionals loaded than can be edited, only those are listed, and with none just
  // the heading stays.
  const int shown = std::min<int>(data::kEditableProfessionals, static_cast<int>(session.professionals.size()));
  for (int slot = 1; slot <= shown; ++slot) {
    const Professional& professional = session.professionals[static_cast<std::size_t>(slot - 1)];
    const int row = 10 + slot;
    host.console().locate(row, 2);
    host.console().print_number(5 + slot, Precision::Single);
    print_at(host, row, 6, "-");
    print_stored_at(host, row, 8, professional.id);
    print_stored_at(host, row, 13, professional.name);
    print_at(host, row, 21, picture_single("$####,.## /HR", professional.hourly_rate));
  }
}

void show_counts(const RatesSession& session) {
  Host& host = session.host;
  draw_window(host, {12, 46, 17, 77, 2, 7, 1, 0, 0}, " Information ONLY ");
  host.console().color(11, 1);
  // Both labels are 26 characters long, the second padded with an extra blank, so that the two
  // counts stand under each other.
  print_at(host, 13, 47, "Quantity of Ledger Sheets " + picture_single("####", static_cast<float>(session.ledger_count)));
  // A posted batch leaves -1, which means no daily sheets are waiting.
  const int waiting = std::max(session.entry_count, 0);
  print_at(host, 14, 47, "Quantity of Daily Sheets  " + picture_single("####", static_cast<float>(waiting)));
  // Back to the screen's own colours, since show_default_identifier() prints its first texts
  // without setting any.
  host.console().color(15, 1);
}

void show_default_identifier(const RatesSession& session) {
  Host& host = session.host;
  print_at(host, 19, 3, "14 - ");
  print_stored_at(host, 19, 8, session.default_id);
  say(host, 19, 13, kBlinkOnBlue, "<-- Default I.D. Number;");
  say(host, 20, 13, kOnBlue, "Must be SAME as one of the I.D.");
}

// This window takes in the whole area of the one show_counts() draws, so it has to be painted
// after it; while the flag amount is 0 the counts are hidden behind it.
void explain_how_to_save(Host& host) {
  draw_window(host, {12, 42, 18, 77, 1, 15, 3, 0, 0}, " How to SAVE this data ");
  host.console().color(15, 3);
  print_at(host, 13, 44, "In order to SAVE all data, Enter");
  print_at(host, 14, 44, "some value in the FLAG AMOUNT");
  print_at(host, 15, 44, "area, on line #5.");
  print_at(host, 17, 44, "You can enter any amount as long");
  print_at(host, 18, 44, "as it is NOT a zero.");
}

}  // namespace

// Fills the session from the file and drops what it held before. The rates screen and the exit
// question come back here on an unclear answer, so the step must stand being run many times: the
// list is emptied first, or the professionals would be added again each time.
Step load_rates(RatesSession& session) {
  const std::vector<data::RateRecord> records = data::load_professionals(session.file);
  session.professionals.clear();
  session.professionals.reserve(records.size());
  for (const data::RateRecord& record : records) {
    session.professionals.push_back({record.prof_id(), record.prof_name(), record.prof_rate()});
  }
  // The record itself is kept in the session, not just its values, because later writes go out
  // from this buffer. `rates` below is a reference to it and no second copy.
  session.buffer = session.file.read(data::kRatesRecord);
  const data::RateRecord& rates = session.buffer;
  session.month = rates.rate_month();
  session.year = rates.rate_year();
  session.mileage_rate = rates.mileage_rate();
  session.markup_percent = rates.markup_percent();
  session.flag_amount = rates.flag_amount();
  // In this record the identifier field holds the default identifier, not that of a professional
  // in the list.
  session.default_id = rates.prof_id();
  return Step::RatesScreen;
}

// Paints from the session alone and reads nothing from the file, so load_rates() has to run first.
// The order of painting matters, as later windows lie over earlier ones.
Step rates_screen(RatesSession& session) {
  Host& host = session.host;
  // An exact comparison: a flag amount of 0.01 already counts as one that keeps the rates.
  const bool rates_not_kept = session.flag_amount == 0.0F;
  draw_window(host, kRatesFrame, kSectionTitle);
  if (rates_not_kept) warn_rates_not_kept(host);
  host.console().color(15, 1);
  // Drawn again so that the rates go onto a fresh frame after the warning.
  draw_window(host, kRatesFrame, kSectionTitle);
  show_rate_lines(session);
  show_professionals(session);
  show_counts(session);
  show_default_identifier(session);
  draw_window(host, kQuestionStrip, kPresentDataTitle);
  if (rates_not_kept) explain_how_to_save(host);

  say(host, 23, 3, kOnCyan, "Do You Want To Make Any Changes?  Y/N ");
  const std::string answer = to_capitals(text_entry_own_cell(host));
  if (is_yes(answer)) return Step::LineQuestion;
  if (is_no(answer)) return Step::ExitQuestion;
  // Neither yes nor no: the file is read again and the whole screen painted anew, which asks the
  // question once more.
  return Step::Load;
}

Step exit_question(RatesSession& session) {
  Host& host = session.host;
  draw_window(host, kQuestionStrip, " Typing Y returns to the MAIN MENU  --   N goes to the daily input section ");
  print_at(host, 23, 3, "Do you want to return to the MENU?");
  print_at(host, 24, 4, "       (An 'N' continues with the billing)  Y/N  ");
  const std::string answer = to_capitals(text_entry_own_cell(host));
  if (is_yes(answer)) {
    return_to_main_menu(host);
  }
  if (is_no(answer)) {
    switch_to_program(host, programs::kDailyInput);
  }
  // Any other answer leads back through loading to the rates screen, not straight to this question
  // again.
  return Step::Load;
}

}  // namespace lx::rates
