// Receipts: the amount received, checked against the client's balance.

#include <cmath>

#include "screens/picture.h"
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "entry/help_windows.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

void show_account_status(Host& host, double balance, double receipt) {
  show_help(host, Help::AccountStatus);
  say(host, 12, 45, kLabel, picture_double("Previous Balance ######,.##", balance));
  say(host, 13, 45, kLabel, picture_double("Current Receipts ######,.##", receipt));
  say(host, 14, 62, kLabel, std::string(10, static_cast<char>(196)));
  say(host, 15, 62, kLabel, picture_double("######,.##", balance - receipt));
  say(host, 16, 62, kLabel, std::string(10, static_cast<char>(205)));
}

// Whole cents, truncated: a receipt of the balance to the cent raises no check.
double whole_cents(double dollars) { return std::trunc(dollars * 100); }

}  // namespace

bool receipt_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  const double balance = entry.client.balance_due;
  const TypedFigure receipt = ask_amount(host, Prompt::Received, FigureEditor::LineInput);
  show_account_status(host, balance, receipt.value);
  if (whole_cents(receipt.value) != whole_cents(balance)) {
    beep_tune(host);
    draw_window(host, {18, 44, 19, 73, 0, 10, 4, 0, 0});
    say(host, 19, 45, {31, 4}, "Please Check CURRENT RECEIPTS");
    host.console().locate(20, 54);
    if (cancels(to_capitals(line_input_here(host, kOnRed, "", false)))) return false;
  }
  if (cancels(receipt.text)) return false;
  // The receipts total takes the amount only once the entry is stored.
  entry.amount = receipt.value;
  return true;
}

}  // namespace lx::entry
