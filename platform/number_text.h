#pragma once
// The run-time's number-to-text and text-to-number conversions, and the
// whole-number roundings the programs compute with.

#include <array>
#include <string>
#include <string_view>

namespace lx {

// A value knows whether it came from a 4-byte or an 8-byte variable: that
// decides how many significant digits its decimal form has (7 or 16).
enum class Precision { Single, Double };

// Shortest decimal form of the value with at most 7 (single) or 16 (double)
// significant digits, a leading blank for zero and positive numbers and "-" for
// negative ones; no trailing blank. 25 -> " 25", -2.5 -> "-2.5".
std::string number_text(double value, Precision precision);
// The same without the blank before zero and positive numbers: 25 -> "25",
// for a number inside a line of text or a table cell.
std::string bare_number_text(double value, Precision precision);

// A finite magnitude's decimal form rounded to `significant` digits (1 to
// 17) exactly as the run-time's "%.*e" conversion rounds it: the digits
// without the point, and the power of ten of the first of them.
struct DecimalDigits {
  std::array<char, 24> digit{};
  int count = 0;
  int exponent = 0;
  std::string_view digits() const { return {digit.data(), static_cast<std::size_t>(count)}; }
};
DecimalDigits decimal_digits(double magnitude, int significant);

// Leading blanks skipped; digits, one point, a leading sign and an exponent
// read up to the first character that cannot continue; otherwise 0.
double text_value(std::string_view text);

// A typed figure holding a comma, which text_value would end the number at
// ("1,234.50" read as 1). Where the screens say not to type commas, such a
// figure is refused and asked again rather than silently misread.
bool holds_comma(std::string_view typed);

// Nearest whole number, halves to the even neighbour (clamped to the int range).
int round_even(double value);

}  // namespace lx
