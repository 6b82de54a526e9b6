#pragma once
// The amounts of the statements and the aged list: a balance with its credit
// marked, the digits in one column either way, and the rule under it.

#include <cstddef>
#include <string>

#include "records/money.h"

namespace lx {

// "1,234.50   ", "20.50 CR": a balance, a credit marked, the digits in one column either way.
std::string credit_marked_balance(data::Cents cents);
// A rule `width` wide under a balance column: under its digits, not the place kept for " CR".
std::string balance_rule(std::size_t width, char c);

}  // namespace lx
