/*
 * Prints the account lines of the client listings on the host's printer and holds the two rules
 * they share: when a balance is over the limit and how it is written. The caller chooses the mark,
 * usually after over_limit(), and print_account_line() prints what it is given.
 */
#include "reports/account_lines.h"

#include <cmath>

#include "screens/picture.h"
#include "reports/damaged_figures.h"
#include "platform/host.h"

namespace lx {

namespace {

// A stored text at its field width, whatever length it came with.
std::string field(std::string_view text, std::size_t width) {
  // Cutting before padding gives the exact width either way: at width 5, "123" gains two blanks
  // and "1234567" becomes "12345".
  std::string fixed(text.substr(0, width));
  fixed.resize(width, ' ');
  return fixed;
}

}  // namespace

bool over_limit(double balance_due, float flag_amount) {
  // Without the finite test an infinite balance would pass every finite limit. With a flag amount
  // of 500, a balance of 500.00 is not over and 500.01 is.
  return std::isfinite(balance_due) && std::isfinite(flag_amount) && balance_due > static_cast<double>(flag_amount);
}

std::string balance_text(double balance_due) {
  if (!std::isfinite(balance_due)) return std::string(kDamagedBalanceText);
  return picture_double(kBalancePicture, balance_due);
}

void print_listing_heading(Host& host, std::string_view heading) {
  Printer& printer = host.printer();
  printer.tab(kListingColumn);
  printer.print(host.date_text() + "   " + host.time_text());
  printer.print(heading);
  printer.end_line();
  printer.end_line();
}

void print_account_line(Host& host, const data::ClientLedger& client, std::string_view mark) {
  using data::ClientLedger;
  Printer& printer = host.printer();
  printer.tab(kListingColumn);
  printer.print_stored(field(client.file_number, ClientLedger::kFileNumberWidth));
  printer.print_stored(field(client.ledger_name, ClientLedger::kNameWidth));
  printer.print("  ");
  printer.print_stored(field(client.responsibility, ClientLedger::kResponsibilityWidth));
  printer.print("  ");
  printer.print(balance_text(client.balance_due));
  printer.print(mark);
  printer.end_line();
}

}  // namespace lx
