#pragma once
// Money as the suite prints it: the figures are kept as singles and doubles,
// but what the office bills is the cents the pictures print. Everything that
// adds up printed amounts (the history, the exports, the statements) counts
// in these whole cents, so the sums are exact.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace lx::data {

using Cents = std::int64_t;

// The largest amount the suite keeps to the cent. The batch and the ledger
// sheet keep their figures in singles, read back through their 7-digit form:
// below 100,000 that form gives every cent as typed, from there on it has one
// decimal, and a single no longer holds every cent from 131,072. So a figure
// beyond this is refused where it comes in, and a posting that would carry a
// balance beyond it stops before anything is printed.
inline constexpr Cents kLargestKeptCents = 9'999'999;
inline constexpr std::string_view kLargestKeptAmount = "99,999.99";
// Whether an amount keeps its cents: finite, and 99,999.99 or less either way
// once rounded to the cent.
bool keeps_its_cents(double value);
// "more than 99,999.99, the largest amount kept to the cent", for a message.
std::string beyond_kept_cents();

// A value through the pictures' rounding to `decimals` places, as a whole
// number of those places: its decimal form of 7 (single) or 16 (double)
// significant digits, rounded half away from zero. None when the value is not
// finite or beyond a trillion.
std::optional<std::int64_t> printed_units(double value, Precision precision, int decimals);
// "-12.5" for -125 units of one decimal: the plain number, no sign place.
std::string units_text(std::int64_t units, int decimals);

// The cents a printed amount shows.
std::optional<Cents> printed_cents(double value, Precision precision);
// `total` with the printed cents of `value` added; none when the value does
// not print as money or the sum would leave the amounts money can hold.
std::optional<Cents> add_printed_cents(Cents total, double value, Precision precision);

// "1,234.50", "-0.07": the amount as the statements print it, thousands grouped.
std::string grouped_money_text(Cents cents);

// "$40.00", "$-1234.50": the amount as the history writes it.
std::string money_text(Cents cents);
// The amount of a money text as money_text() writes it (a leading "-" before
// the "$" is taken too); none when it is something else.
std::optional<Cents> money_value(std::string_view text);

}  // namespace lx::data
