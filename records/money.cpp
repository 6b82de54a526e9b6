/*
 * Converts between floating-point amounts, whole cents and text. An amount passes through its
 * decimal digits once, in printed_units; from there on only integers are added and formatted, and
 * units_text writes both money forms. An amount or text that does not fit comes back as an empty
 * optional, not as an exception, so callers must test the result before using it.
 */
#include "records/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lx::data {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// printed_units() refuses a trillion and more; a sum is held to the same bound.
constexpr Cents kMostCents = 100'000'000'000'000;

}  // namespace

// Rounds the decimal digits, not the binary value. For the double 2.675 at two decimals the 16
// digits are 2675000000000000 with exponent 0, so shift is 0 - 15 + 2 = -13. Dividing by 10^13
// gives 267, the first digit dropped is 5, and the result is 268, although the nearest double lies
// just below 2.675.
std::optional<std::int64_t> printed_units(double value, Precision precision, int decimals) {
  if (!std::isfinite(value)) return std::nullopt;
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e12) return std::nullopt;
  const int significant = precision == Precision::Single ? 7 : 16;
  const DecimalDigits form = decimal_digits(magnitude, significant);
  std::int64_t digits = 0;
  for (const char c : form.digits()) digits = digits * 10 + (c - '0');
  // digits x 10^shift is the value in units of the last place.
  const int shift = form.exponent - (significant - 1) + decimals;
  std::int64_t units = 0;
  if (shift >= 0) {
    units = digits;
    for (int i = 0; i < shift; ++i) units *= 10;
  } else if (shift > -18) {
    // With shift above -18 the divisor is at most 10^17, so the remainder times 10 still fits in
    // 64 bits. At -18 and below, 16 digits are too small to round up to one unit, and units stays
    // 0.
    std::int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    units = digits / divisor;
    // Halves away from zero, judged by the first digit dropped, as the pictures do.
    if ((digits % divisor) * 10 / divisor >= 5) ++units;
  }
  return value < 0 ? -units : units;
}

bool keeps_its_cents(double value) {
  // The half cent lets through what rounds back to the limit: 99,999.994 passes, 99,999.995 does
  // not.
  return std::isfinite(value) && std::fabs(value) < (static_cast<double>(kLargestKeptCents) + 0.5) / 100;
}

std::string beyond_kept_cents() {
  return "more than " + std::string(kLargestKeptAmount) + ", the largest amount kept to the cent";
}

std::string units_text(std::int64_t units, int decimals) {
  const bool negative = units < 0;
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
  const std::uint64_t magnitude = negative ? 0U - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string fraction = std::to_string(magnitude % scale);
  // Puts back the leading zeros to_string drops: -7 units at two decimals leave "7", padded to
  // "07" for "-0.07".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

std::optional<Cents> printed_cents(double value, Precision precision) { return printed_units(value, precision, 2); }

std::optional<Cents> add_printed_cents(Cents total, double value, Precision precision) {
  const std::optional<Cents> cents = printed_cents(value, precision);
  if (!cents) return std::nullopt;
  const Cents sum = total + *cents;
  // Checked on each addition, so a total built up here stays far from the 64-bit limit.
  if (sum >= kMostCents || sum <= -kMostCents) return std::nullopt;
  return sum;
}

std::string money_text(Cents cents) { return "$" + units_text(cents, 2); }

std::string grouped_money_text(Cents cents) {
  std::string text = units_text(cents, 2);
  const std::size_t digits_start = cents < 0 ? 1 : 0;
  // Works leftwards from the point, so an inserted comma never shifts a place still to come:
  // "1234567.89" gets commas at 4 and 1. Counting from digits_start keeps "-123.45" from becoming
  // "-,123.45".
  for (std::size_t at = text.find('.'); at > digits_start + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

std::optional<Cents> money_value(std::string_view text) {
  bool negative = false;
  if (text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
  }
  if (!text.starts_with('$')) return std::nullopt;
  text.remove_prefix(1);
  // Only one minus is taken: in "$-5" it goes here, while in "-$-5" the second one stays and fails
  // the digit test.
  if (!negative && text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Thirteen digits and two for the cents stay well within 64 bits. A point must have exactly two
  // digits after it, so "$5." is refused.
  if (whole.empty() || whole.size() > 13 || (point != std::string_view::npos && fraction.size() != 2)) {
    return std::nullopt;
  }
  Cents cents = 0;
  for (const char c : whole) {
    if (!is_digit(c)) return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // Without a point the cents count as zero: "$40" gives 4000.
    const char c = i < fraction.size() ? fraction[i] : '0';
    if (!is_digit(c)) return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  return negative ? -cents : cents;
}

}  // namespace lx::data
