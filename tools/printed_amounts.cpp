/*
 * Turns cents into the text of a money column, with commas, two decimals and, for balances, a
 * trailing CR in place of a minus sign.
 */
#include "tools/receivables.h"

namespace lx::tools {

std::string amount_text(data::Cents cents) {
  const bool negative = cents < 0;
  const auto magnitude = static_cast<unsigned long long>(negative ? -cents : cents);
  std::string whole = std::to_string(magnitude / 100);
  // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567, then
  // 1,234,567.
  for (std::size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, ",");
  const unsigned long long hundredths = magnitude % 100;
  return (negative ? "-" : "") + whole + "." + static_cast<char>('0' + hundredths / 10) +
         static_cast<char>('0' + hundredths % 10);
}

std::string balance_text(data::Cents cents) {
  // The three blanks are as wide as " CR", which keeps right-aligned decimal points in line.
  return cents < 0 ? amount_text(-cents) + " CR" : amount_text(cents) + "   ";
}

std::string balance_rule(std::size_t width, char c) { return std::string(width - 4, c) + "   "; }

}  // namespace lx::tools
