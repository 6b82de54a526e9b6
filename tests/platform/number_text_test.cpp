/*
 * Pins how numbers become text and text becomes numbers. The printed forms are held to fixed
 * strings and, for whole numbers, to std::to_string; the digits beneath them are held to snprintf
 * over fixed and random values. The last two tests go the other way, from text to a double and
 * from a double to the nearest int.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace lx {
namespace {

struct NumberTextCase {
  double value;
  Precision precision;
  const char* expected;
};

TEST(NumberText, ShortestFormWithSignPlace) {
  // Single shows up to 7 significant digits and Double up to 16. 12345678 needs eight, so Single
  // rounds it to 1.234568 and turns to an exponent, while 1234567 still prints in full. A zero
  // before the point is dropped.
  const NumberTextCase cases[] = {
      {25, Precision::Single, " 25"},
      {-2.5, Precision::Single, "-2.5"},
      {0, Precision::Single, " 0"},
      {0.5, Precision::Double, " .5"},
      {-0.25, Precision::Single, "-.25"},
      {0.1f, Precision::Single, " .1"},           // a single's own 7 digits, not its binary tail
      {0.1f, Precision::Double, " .1000000014901161"},
      {1.0 / 3.0, Precision::Single, " .3333333"},
      {1.0 / 3.0, Precision::Double, " .3333333333333333"},
      {1234567, Precision::Single, " 1234567"},
      {12345678, Precision::Single, " 1.234568E+07"},
      {100, Precision::Single, " 100"},
      {17.5, Precision::Single, " 17.5"},
      {-1e20, Precision::Double, "-1E+20"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_text(c.value, c.precision), c.expected) << c.value;
  }
  // Without the sign place, inside a line of text; a minus stays.
  EXPECT_EQ(bare_number_text(25, Precision::Single), "25");
  EXPECT_EQ(bare_number_text(0.5, Precision::Double), ".5");
  EXPECT_EQ(bare_number_text(-2.5, Precision::Single), "-2.5");
}

// Whole numbers take a short way to their digits: every one a counter can
// show prints as its decimal digits, as the trial formatting gives them.
TEST(NumberText, WholeNumbersPrintTheirDigits) {
  // ASSERT_EQ leaves only this lambda, so the loops below carry on after a mismatch.
  const auto expect_digits = [](long long whole, Precision precision) {
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    ASSERT_EQ(number_text(static_cast<double>(whole), precision), (whole < 0 ? "-" : " ") + digits)
        << whole;
  };
  for (long long whole = 1; whole <= 200'000; ++whole) expect_digits(whole, Precision::Single);
  for (long long whole = 200'001; whole < 10'000'000; whole += 7919) {
    expect_digits(whole, Precision::Single);
    expect_digits(-whole, Precision::Single);
  }
  // The stride above steps over 9,999,999, the largest whole number with seven digits, so it is
  // named here.
  for (const long long whole : {9'999'999LL, 1'000'000LL, 32'767LL, -32'768LL}) expect_digits(whole, Precision::Single);
  // The first value is 2 to the 53rd, up to which a double holds every whole number exactly.
  for (const long long whole : {9'007'199'254'740'992LL, 999'999'999'999'999LL, 1'000'000'000'000'000LL, 123'456'789LL}) {
    expect_digits(whole, Precision::Double);
  }
  EXPECT_EQ(number_text(1e7, Precision::Single), " 1E+07");
  EXPECT_EQ(number_text(1e16, Precision::Double), " 1E+16");
  // 2 to the 24th plus 1 is the first whole number a float cannot hold; whether or not it becomes
  // 16777216, seven digits round to 1.677722.
  EXPECT_EQ(number_text(16'777'217.0, Precision::Single), " 1.677722E+07");
}

// Every rounding of a figure rests on these digits: they must be the C
// library's "%.*e" digits, ties and binary tails included.
TEST(NumberText, DecimalDigitsRoundAsTheCLibraryDoes) {
  // The format puts one digit before the point, hence significant - 1 after it. 1234.565 to 3
  // digits prints as 1.23e+03 and comes back as the digits 123 and the exponent 3.
  const auto library_form = [](double magnitude, int significant) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    std::string digits;
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
      if (*c != '.') digits += *c;
    }
    return std::pair{digits, std::atoi(c + 1)};
  };
  std::vector<double> values = {0, 0.125, 0.375, 2.5, 0.5, 1.5, 1e-300, 5e-324, 1e300, 1.7976931348623157e308,
                                999999.95, 0.015, 0.045, 1234.565, 9.9999995, 100, 1, 0.1f, 33.333333f};
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 20000; ++i) {
    // Money-sized figures, exact halves of cents, and any double at all.
    values.push_back(static_cast<double>(random() % 100'000'000) / 100.0);
    values.push_back(static_cast<double>(random() % 2'000'000) / 200.0 + 0.005);
    values.push_back(static_cast<double>(static_cast<float>(static_cast<double>(random() % 1'000'000'000) / 1000.0)));
    double any = 0;
    // The mask clears the sign and the lowest exponent bit. The exponent field can then never be
    // all ones, which keeps out infinities and NaN.
    const std::uint64_t bits = random() & 0x7FEF'FFFF'FFFF'FFFFULL;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
  }
  for (const double value : values) {
    for (int significant = 1; significant <= 17; ++significant) {
      const auto [digits, exponent] = library_form(value, significant);
      const DecimalDigits form = decimal_digits(value, significant);
      ASSERT_EQ(form.digits(), digits) << value << " to " << significant;
      ASSERT_EQ(form.exponent, exponent) << value << " to " << significant;
    }
  }
}

TEST(NumberText, TextValueReadsTheLeadingNumber) {
  // Leading blanks are skipped and reading stops at the first character that does not fit: 1,250
  // gives 1. D marks an exponent as E does, an exponent without digits is ignored, and text
  // without a number or beyond the range of a double gives 0.
  const std::pair<const char*, double> cases[] = {
      {"   12.5abc", 12.5}, {"", 0},       {"abc", 0},     {"-7", -7},   {"+3", 3},     {" 7", 7},
      {"6.5", 6.5},         {"1,250", 1},  {"1.2.3", 1.2}, {"1e3", 1000}, {"1e", 1},    {"2D2", 200},
      {".5", 0.5},          {"-", 0},      {"-.", 0},      {"A12", 0},   {"1e999", 0}, {"12 3", 12},
  };
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(text_value(text), expected) << '"' << text << '"';
}

TEST(NumberText, RoundEvenGoesToTheEvenNeighbour) {
  // Just the exact halves go to the even side: 39.5 - 33 is 6.5 and gives 6. A value too large for
  // int stops at its maximum, and NaN becomes 0.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {6.5, 6}, {8.5, 8}, {39.5 - 33, 6},
                                          {0.49, 0}, {1e30, std::numeric_limits<int>::max()}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(round_even(value), expected) << value;
}

}  // namespace
}  // namespace lx
