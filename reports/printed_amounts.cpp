/*
 * Formats balances so that " CR" and the three blanks of a debit take equal room.
 */
#include "records/money.h"
#include "reports/printed_amounts.h"

namespace lx {

std::string credit_marked_balance(data::Cents cents) {
  return cents < 0 ? data::grouped_money_text(-cents) + " CR" : data::grouped_money_text(cents) + "   ";
}

// Width 16 gives 12 marks and 3 blanks. The width must be at least 4, as the subtraction is
// unsigned.
std::string balance_rule(std::size_t width, char c) { return std::string(width - 4, c) + "   "; }

}  // namespace lx
