#include "screens/picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace lx {
namespace {

struct SingleCase {
  const char* picture;
  float value;
  const char* shown;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << '"' << c.picture << "\" with " << c.value; }

class PictureSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(PictureSingle, FormatsThroughThePicture) {
  EXPECT_EQ(picture_single(GetParam().picture, GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PictureSingle,
    ::testing::Values(
        // Floating dollar and grouping.
        SingleCase{"$$##,###.##", 1234.5F, "  $1,234.50"}, SingleCase{"$$##,###.##", 0.0F, "      $0.00"},
        SingleCase{"######,.##", -1234.567F, " -1,234.57"},
        // The sign before the floating dollar.
        SingleCase{"$$###.##", -5.0F, "  -$5.00"},
        // A sign place of its own after the digits; the single "$" is literal.
        SingleCase{"$######,.##-", -25.0F, "$     25.00-"}, SingleCase{"$######,.##-", 25.0F, "$     25.00 "},
        SingleCase{" ######,.##-", -1.5F, "       1.50-"},
        // Overflow: "%" and the number at its natural width.
        SingleCase{"##.##", 123.4F, "%123.40"}, SingleCase{"##-", -123.0F, "%123-"},
        SingleCase{"##.##", -12.5F, "%-12.50"},
        // Rounding starts from the single's own seven digits, halves away from zero.
        SingleCase{"#.#", 0.45F, "0.5"}, SingleCase{"#.##", 2.675F, "2.68"}, // The minus sign needs a position of the width too.
        SingleCase{"#.#", -0.25F, "%-0.3"},
        SingleCase{"##.#", -0.25F, "-0.3"}, SingleCase{"###", 2.5F, "  3"}, SingleCase{"##.##", 9.999F, "10.00"},
        // No digit position left of the point: no "0" either.
        SingleCase{".##", 0.5F, ".50"},
        // A value that rounds to nothing shows no minus sign.
        SingleCase{"#.##", -0.001F, "0.00"},
        // Literal text around the field.
        SingleCase{"New Amt $##.##", 5.0F, "New Amt $ 5.00"},
        SingleCase{"Distance Driven:  ##### Miles", 120.0F, "Distance Driven:    120 Miles"},
        SingleCase{"Mileage Charge ........... $ #.## /Mile ", 0.25F, "Mileage Charge ........... $ 0.25 /Mile "},
        SingleCase{"3  -  Mileage rates $x.xx/mile          $#####.##", 0.25F,
                   "3  -  Mileage rates $x.xx/mile          $    0.25"},
        SingleCase{"section are marked up ##.##%", 15.0F, "section are marked up 15.00%"},
        SingleCase{"New Pos  ##   ", 7.0F, "New Pos   7   "}),
    // Named by the text shown, its signs and marks spelt out.
    [](const ::testing::TestParamInfo<SingleCase>& param_info) {
      std::string name;
      for (const char* c = param_info.param.shown; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (*c == '-') name += "minus";
        else if (*c == '%') name += "over";
        else if (*c == '.') name += "_";
      }
      return name + "_" + std::to_string(param_info.index);
    });

TEST(Picture, DoublesRoundFromSixteenDigits) {
  EXPECT_EQ(picture_double("#.##", 1.005), "1.01");
  EXPECT_EQ(picture_double("#.#", 0.45), "0.5");
  EXPECT_EQ(picture_double("$########,.##", 1234567.5), "$1,234,567.50");
  EXPECT_EQ(picture_double("##########", 1e15), "%1000000000000000");
}

TEST(Picture, StringFieldCutsOrPads) {
  EXPECT_EQ(picture_text("\\   \\", "ABCDEFG"), "ABCDE");
  EXPECT_EQ(picture_text("\\   \\", "AB"), "AB   ");
  EXPECT_EQ(picture_text("[\\ \\]", "XYZW"), "[XYZ]");
}

TEST(Picture, PictureIsReusedForRemainingValues) {
  EXPECT_EQ(format_picture("\\    \\", {"1001", "SMITH JOHN"}), "1001  SMITH ");
  EXPECT_EQ(format_picture("<##>", {PictureValue::single(1), PictureValue::single(22)}), "< 1><22>");
}

TEST(Picture, MismatchedOrMissingValuesDoNotStopTheProgram) {
  // A text given to a numeric field counts by its value; a number given to a
  // string field shows its number text.
  EXPECT_EQ(format_picture("###", {"12"}), " 12");
  EXPECT_EQ(format_picture("\\  \\", {PictureValue::single(7)}), " 7  ");
  EXPECT_EQ(format_picture("Total ###", {}), "Total ");
  EXPECT_EQ(format_picture("no field here", {"x"}), "no field here");
  EXPECT_EQ(picture_double("##", std::numeric_limits<double>::infinity()).front(), '%');
}

}  // namespace
}  // namespace lx
