#include "platform/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace lx {
namespace {

bool round_trips(double value, double parsed, Precision precision) {
  if (precision == Precision::Single) return static_cast<float>(parsed) == static_cast<float>(value);
  return parsed == value;
}

// The fewest significant digits that give the value back, as "d.ddde±x".
// A whole number below 10^7 (a single) or 10^16 (a double) is exact, and
// no shorter decimal lies within its precision: its digits without the
// trailing zeros are the shortest form. Counters take this way, without the
// trial formatting below.
std::string whole_number_scientific(double value) {
  const std::string whole = std::to_string(static_cast<long long>(value));
  const std::size_t significant = whole.find_last_not_of('0') + 1;
  std::string text(1, whole[0]);
  if (significant > 1) text += "." + whole.substr(1, significant - 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e+%02d", static_cast<int>(whole.size()) - 1);
  return text + exponent;
}

std::string shortest_scientific(double value, Precision precision) {
  const int max_digits = precision == Precision::Single ? 7 : 16;
  if (value >= 1 && value < std::pow(10.0, max_digits) && std::floor(value) == value) {
    return whole_number_scientific(value);
  }
  char buffer[64];
  for (int digits = 1; digits <= max_digits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (round_trips(value, std::strtod(buffer, nullptr), precision)) return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", max_digits - 1, value);
  return buffer;
}

}  // namespace

std::string number_text(double value, Precision precision) {
  if (precision == Precision::Single) value = static_cast<float>(value);
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";
  std::string text(1, value < 0 ? '-' : ' ');

  const std::string scientific = shortest_scientific(std::fabs(value), precision);
  const auto e_pos = scientific.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e_pos; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e_pos + 1);
  const int max_digits = precision == Precision::Single ? 7 : 16;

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
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto whole_digits = static_cast<std::size_t>(exponent) + 1;
    if (whole_digits >= digits.size()) {
      text += digits;
      text.append(whole_digits - digits.size(), '0');
    } else {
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
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t first_digit = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
    if (j > first_digit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

int round_even(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  const double rounded = std::nearbyint(value);  // default rounding: halves to even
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
