/*
 * Converts between doubles and decimal text. number_text writes most whole numbers directly and
 * sends other finite values through shortest_digits, which asks decimal_digits for one more digit
 * at a time until the text reads back as the same value or the digit limit is reached. text_value
 * goes the other way and gives 0 where it finds no finite number. No state is kept between calls.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace lx {
namespace {

// A single is compared after narrowing: the float nearest 0.1, held as a double, differs from the
// double 0.1, but both narrow to the same float, so one digit is enough.
bool round_trips(double value, double parsed, Precision precision) {
  if (precision == Precision::Single) return static_cast<float>(parsed) == static_cast<float>(value);
  return parsed == value;
}

// The digits and exponent as "d.ddde±x".
std::string scientific_text(const DecimalDigits& form) {
  std::string text(1, form.digit[0]);
  if (form.count > 1) {
    text += '.';
    text.append(form.digit.data() + 1, static_cast<std::size_t>(form.count - 1));
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%+03d", form.exponent);
  return text + exponent;
}

// The fewest significant digits that give the value back, rounded as
// "%.*e" rounds them.
DecimalDigits shortest_digits(double value, Precision precision) {
  const int max_digits = precision == Precision::Single ? 7 : 16;
  for (int digits = 1; digits < max_digits; ++digits) {
    const DecimalDigits form = decimal_digits(value, digits);
    if (round_trips(value, std::strtod(scientific_text(form).c_str(), nullptr), precision)) return form;
  }
  // At the limit the form is taken without reading it back, so a double that needs 17 digits is
  // rounded to 16.
  return decimal_digits(value, max_digits);
}

}  // namespace

// 123.456 with 4 significant digits is written as "1.235e+02", which gives the digits 1235 and the
// exponent 2. number_text sorts out zero, infinities and NaN before it comes here.
DecimalDigits decimal_digits(double magnitude, int significant) {
  char buffer[64];
  const int precision = std::clamp(significant, 1, 17) - 1;
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
  DecimalDigits form;
  const char* c = buffer;
  for (; c < written.ptr && *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9' && form.count < static_cast<int>(form.digit.size())) form.digit[form.count++] = *c;
  }
  // "e+dd" or "e-ddd": the sign, then the power.
  if (c < written.ptr) ++c;
  // from_chars accepts a minus but no plus, so the sign is taken off by hand first.
  const bool negative = c < written.ptr && *c == '-';
  if (c < written.ptr && (*c == '-' || *c == '+')) ++c;
  int power = 0;
  std::from_chars(c, written.ptr, power);
  form.exponent = negative ? -power : power;
  return form;
}

std::string number_text(double value, Precision precision) {
  if (precision == Precision::Single) value = static_cast<float>(value);
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";
  std::string text(1, value < 0 ? '-' : ' ');
  const double magnitude = std::fabs(value);
  // A whole number below 10^7 (a single) or 10^16 (a double) is exact and
  // shows as its digits. Counters take this way.
  const double whole_limit = precision == Precision::Single ? 1e7 : 1e16;
  if (magnitude >= 1 && magnitude < whole_limit && std::floor(magnitude) == magnitude) {
    char whole[24];
    const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(magnitude)).ptr;
    return text.append(whole, end);
  }

  const DecimalDigits form = shortest_digits(magnitude, precision);
  const std::string digits(form.digits());
  const int exponent = form.exponent;
  const int max_digits = precision == Precision::Single ? 7 : 16;

  // For a single, exponent 7 already takes the exponent form (1E+07), while the small end reaches
  // down to -8: 1E-08 shows as .00000001, and 1E-09 keeps its exponent.
  if (exponent >= max_digits || exponent < -max_digits - 1) {
    // Exponent form, as the run-time prints very large and very small values.
    text += digits[0];
    if (digits.size() > 1) {
      text += '.';
      text.append(digits, 1);
    }
    char exp_text[16];
    std::snprintf(exp_text, sizeof exp_text, "E%+03d", exponent);
    text += exp_text;
    return text;
  }
  if (exponent < 0) {
    // No leading zero before the point, as the run-time writes fractions (.5).
    text += '.';
    // 2.5E-03 has the digits 25 and the exponent -3, so two zeros go in and the text is .0025.
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto whole_digits = static_cast<std::size_t>(exponent) + 1;
    // A fraction can round to a whole number at the digit limit: the single 1234567.5 gets the
    // seven digits 1234568, and no point is written.
    if (whole_digits >= digits.size()) {
      text += digits;
      text.append(whole_digits - digits.size(), '0');
    } else {
      // The digits 125 with exponent 1 are split after two, giving 12.5.
      text.append(digits, 0, whole_digits);
      text += '.';
      text.append(digits, whole_digits);
    }
  }
  return text;
}

double text_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool any_digit = false;
  bool seen_point = false;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    number += c;
    ++i;
  }
  if (!any_digit) return 0;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    // strtod reads no D exponent, so the letter is replaced: 1.5D3 becomes 1.5e3, which is 1500.
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t first_digit = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
    if (j > first_digit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  // 1E999 overflows to infinity in strtod and comes back as 0.
  return std::isfinite(value) ? value : 0;
}

int round_even(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  const double rounded = std::nearbyint(value);  // default rounding: halves to even
  // The limits are tested before the cast, since casting a double outside the range of int is
  // undefined. 2.5 gives 2, 3.5 gives 4, and 1E+12 gives the largest int.
  if (rounded <= lowest) return std::numeric_limits<int>::min();
  if (rounded >= highest) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

std::string bare_number_text(double value, Precision precision) {
  std::string text = number_text(value, precision);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

bool holds_comma(std::string_view typed) { return typed.find(',') != std::string_view::npos; }

}  // namespace lx
