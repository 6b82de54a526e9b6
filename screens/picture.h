#pragma once
// Pictures: the texts such as "$$##,###.##" that every shown and printed
// amount goes through. A picture holds literal text and one field per value:
// a numeric field of "#", ",", one "." and an optional leading "$$" and
// trailing "-", or a string field "\  \". Values beyond the picture's fields
// start the picture again from its beginning.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace lx {

// One value for a picture: a text, or a number that remembers whether it came
// from a single or a double variable (its decimal form, and so its rounding,
// starts from 7 or 16 significant digits).
// A text value is only looked at: it must outlive the formatting call, as
// the arguments of one call do.
struct PictureValue {
  PictureValue(std::string_view text_value) : is_text(true), text(text_value) {}
  PictureValue(const std::string& text_value) : is_text(true), text(text_value) {}
  PictureValue(const char* text_value) : is_text(true), text(text_value) {}
  PictureValue(double number_value, Precision number_precision)
      : is_text(false), number(number_value), precision(number_precision) {}

  static PictureValue single(float value) { return {static_cast<double>(value), Precision::Single}; }
  static PictureValue double_precision(double value) { return {value, Precision::Double}; }

  bool is_text;
  std::string_view text;
  double number = 0;
  Precision precision = Precision::Single;
};

// Formats the values through the picture. A number given to a string field,
// or a text to a numeric field, is printed as the other kind would show it
// (the number's text, or the text's value) rather than stopping the program.
std::string format_picture(std::string_view picture, std::span<const PictureValue> values);
std::string format_picture(std::string_view picture, std::initializer_list<PictureValue> values);

// One value through a picture.
std::string picture_single(std::string_view picture, float value);
std::string picture_double(std::string_view picture, double value);
std::string picture_text(std::string_view picture, std::string_view text);

}  // namespace lx
