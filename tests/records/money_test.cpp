// Money as it prints: the cents of a figure, their text and their sums.

#include "records/money.h"

#include <gtest/gtest.h>

#include <limits>

#include "screens/picture.h"

namespace lx::data {
namespace {

TEST(Money, CentsAreThoseThePicturesPrint) {
  // Singles whose binary value lies just below the half cent still print
  // rounded up, as the pictures round their 7-digit decimal form.
  const float singles[] = {0.0F, 49.995F, 0.005F, 0.004F, -2.675F, 1234.56F, 97.965F, 99999.99F, 0.07F, -0.001F};
  for (const float value : singles) {
    SCOPED_TRACE(value);
    std::string printed = picture_single("##########.##", value);
    printed.erase(0, printed.find_first_not_of(' '));
    const auto cents = printed_cents(value, Precision::Single);
    ASSERT_TRUE(cents.has_value());
    EXPECT_EQ(money_text(*cents), "$" + printed);
  }
  EXPECT_EQ(printed_cents(97.96499633789062, Precision::Double), 9796);
  EXPECT_EQ(printed_cents(97.96499633789062, Precision::Single), 9797);
  EXPECT_FALSE(printed_cents(std::numeric_limits<double>::quiet_NaN(), Precision::Double));
  EXPECT_FALSE(printed_cents(1e13, Precision::Double));

  EXPECT_EQ(money_value("$-40.00"), -4000);
  EXPECT_EQ(money_value("-$1234.5"), std::nullopt);
  EXPECT_EQ(money_value("-$12"), -1200);
  EXPECT_EQ(money_value("40.00"), std::nullopt);
  EXPECT_EQ(money_value("$4x.00"), std::nullopt);
}

TEST(Money, GroupedTextGroupsAsThePicturesDo) {
  for (const Cents cents : {Cents{0}, Cents{7}, Cents{99999}, Cents{100000}, Cents{123456789}, Cents{100000000000}}) {
    SCOPED_TRACE(cents);
    std::string printed = picture_double("###,###,###,###.##", static_cast<double>(cents) / 100);
    printed.erase(0, printed.find_first_not_of(' '));
    EXPECT_EQ(grouped_money_text(cents), printed);
  }
  EXPECT_EQ(grouped_money_text(-123456), "-1,234.56");
  EXPECT_EQ(grouped_money_text(-99999), "-999.99");
}

TEST(Money, AddingPrintedCentsStaysWithinMoney) {
  // Each amount is added as it prints, so two halves of a cent make two cents.
  EXPECT_EQ(add_printed_cents(0, 0.005, Precision::Double), 1);
  EXPECT_EQ(add_printed_cents(1, 0.005, Precision::Double), 2);
  EXPECT_EQ(add_printed_cents(4000, -12.5F, Precision::Single), 2750);
  EXPECT_FALSE(add_printed_cents(0, std::numeric_limits<double>::infinity(), Precision::Double));
  // Each part prints, but their sum would be beyond a trillion dollars.
  EXPECT_FALSE(add_printed_cents(99'999'999'999'999, 999'999'999'999.0, Precision::Double));
}

}  // namespace
}  // namespace lx::data
