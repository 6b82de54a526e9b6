/*
 * Formats values by a picture such as "$$#,###.##-". format_picture walks the picture field by
 * field, copying the literal text between fields and giving one value to each field, and starts
 * again at the first field when values are left over. A number is turned into decimal digits,
 * rounded there, then dressed with sign, dollar and commas and set to the right of its field. A
 * text is cut or padded to the field's width.
 */
#include "screens/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace lx {
namespace {

enum class FieldKind { Number, Text };

struct Field {
  std::size_t begin = 0;  // offset of the field's first character in the picture
  std::size_t end = 0;    // one past its last character
  FieldKind kind = FieldKind::Number;
  bool floating_dollar = false;
  bool grouping = false;
  bool trailing_sign = false;
  bool has_integer_digit = false;  // a "#" left of the point
  int decimals = 0;
  int width() const { return static_cast<int>(end - begin); }
};

// A position past the end simply does not match, so the field scanners can look ahead without
// checking the length.
bool at(std::string_view text, std::size_t i, char c) { return i < text.size() && text[i] == c; }

std::optional<Field> text_field_at(std::string_view picture, std::size_t i) {
  if (!at(picture, i, '\\')) return std::nullopt;
  std::size_t j = i + 1;
  while (at(picture, j, ' ')) ++j;
  // Both backslashes count towards the width, so two spaces between them make a field of four.
  // With anything but spaces between, or no second backslash, the first one is literal text.
  if (!at(picture, j, '\\')) return std::nullopt;
  Field field;
  field.begin = i;
  field.end = j + 1;
  field.kind = FieldKind::Text;
  return field;
}

std::optional<Field> number_field_at(std::string_view picture, std::size_t i) {
  Field field;
  field.begin = i;
  std::size_t j = i;
  if (at(picture, j, '$') && at(picture, j + 1, '$')) {
    field.floating_dollar = true;
    j += 2;
  }
  const bool starts_number =
      at(picture, j, '#') || (at(picture, j, '.') && at(picture, j + 1, '#'));
  if (!starts_number) return std::nullopt;
  bool seen_point = false;
  for (;;) {
    if (at(picture, j, '#')) {
      if (seen_point) {
        ++field.decimals;
      } else {
        field.has_integer_digit = true;
      }
    } else if (at(picture, j, ',') && !seen_point) {
      // A comma anywhere after the first "#" and before the point turns grouping on and adds a
      // cell to the width, even when it is the field's last character.
      field.grouping = true;
    } else if (at(picture, j, '.') && !seen_point && at(picture, j + 1, '#')) {
      // The point belongs to the field only when a "#" follows, so in "###." it is printed as
      // literal text, like the full stop of a sentence.
      seen_point = true;
    } else {
      break;
    }
    ++j;
  }
  if (at(picture, j, '-')) {
    field.trailing_sign = true;
    ++j;
  }
  field.end = j;
  return field;
}

// The first field at or after `from`; none when the rest is all literal.
std::optional<Field> next_field(std::string_view picture, std::size_t from) {
  for (std::size_t i = from; i < picture.size(); ++i) {
    auto field = text_field_at(picture, i);
    if (!field) field = number_field_at(picture, i);
    if (field) return field;
  }
  return std::nullopt;
}

// The magnitude rounded, from its decimal form of `significant` digits, to
// `decimals` places, halves away from zero.
struct RoundedDigits {
  std::string integer;   // without leading zeros; empty for zero
  std::string fraction;  // exactly `decimals` digits
};

// Rounding looks at decimal digits, not the binary value. 1.005 is stored slightly below that, but
// its 16 digits read 1005 and zeros; for two decimals the kept places are "100", the next digit 5
// lifts them to "101", and the result is "1" and "01".
RoundedDigits round_decimal(double magnitude, int significant, int decimals) {
  const DecimalDigits form = decimal_digits(magnitude, significant);
  const std::string_view digits = form.digits();
  // The digits written out in places, the point after `integer_length` of
  // them: zeros after the digits of a large number, before those of a small one.
  const std::size_t integer_length = form.exponent >= 0 ? static_cast<std::size_t>(form.exponent) + 1 : 0;
  const std::size_t leading_zeros = form.exponent >= 0 ? 0 : static_cast<std::size_t>(-form.exponent - 1);
  const std::size_t places = std::max(integer_length, leading_zeros + digits.size());
  const auto place = [&](std::size_t p) {
    return p >= leading_zeros && p - leading_zeros < digits.size() ? digits[p - leading_zeros] : '0';
  };

  const auto wanted = static_cast<std::size_t>(decimals);
  std::string all;  // the integer places, then the wanted places of the fraction
  all.reserve(integer_length + wanted + 1);
  for (std::size_t p = 0; p < integer_length + wanted; ++p) all += place(p);
  if (integer_length + wanted < places && place(integer_length + wanted) >= '5') {
    // The carry runs left through the nines. 9.996 to two decimals keeps "999", which becomes
    // "000" and then "1000", so one integer place is gained; integer_end is therefore counted back
    // from the new end.
    std::size_t k = all.size();
    while (k > 0 && all[k - 1] == '9') all[--k] = '0';
    if (k == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[k - 1];
    }
  }
  const std::size_t integer_end = all.size() - wanted;
  // Zeros are stripped from the integer part alone. The minimum also covers a string of nothing
  // but zeros, where the search finds no position.
  const std::size_t first_nonzero = std::min(all.find_first_not_of('0'), integer_end);
  return {all.substr(first_nonzero, integer_end - first_nonzero), all.substr(integer_end)};
}

void append_grouped(std::string& out, std::string_view integer) {
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integer[i];
  }
}

std::string format_number(const Field& field, double value, Precision precision) {
  // Infinity and not-a-number have no digits to lay out, so they come back after a "%", without
  // padding to the field.
  if (!std::isfinite(value)) return "%" + number_text(value, precision);
  const int significant = precision == Precision::Single ? 7 : 16;
  const RoundedDigits digits = round_decimal(std::fabs(value), significant, field.decimals);
  // A value that rounds to zero shows no sign: "-0.00" would tell the reader
  // of an amount that is not there.
  const bool negative =
      value < 0 && (!digits.integer.empty() || digits.fraction.find_first_not_of('0') != std::string::npos);

  std::string body;
  body.reserve(static_cast<std::size_t>(field.width()) + 8);
  if (negative && !field.trailing_sign) body += '-';
  if (field.floating_dollar) body += '$';
  std::string_view integer = digits.integer;
  // 0.5 shows as "0.50" in "#.##" but as ".50" in ".##", which has no place for the zero.
  if (integer.empty() && field.has_integer_digit) integer = "0";
  if (field.grouping) {
    append_grouped(body, integer);
  } else {
    body += integer;
  }
  if (field.decimals > 0) {
    body += '.';
    body += digits.fraction;
  }

  // The trailing sign's cell is set aside before the fit is tested. In "$$#,###.##-", 11 wide,
  // -1234.5 has the body "$1,234.50" of 9 characters in a room of 10, giving one space, the body
  // and "-"; a positive value ends in a space instead.
  const int room = field.width() - (field.trailing_sign ? 1 : 0);
  const std::string_view sign_place = field.trailing_sign ? (negative ? "-" : " ") : "";
  // A number too wide is shown whole after a "%", not cut: 12345 in "###" gives "%12345", which
  // pushes what follows to the right.
  if (static_cast<int>(body.size()) > room) return "%" + body + std::string(sign_place);
  std::string shown(static_cast<std::size_t>(room) - body.size(), ' ');
  shown += body;
  shown += sign_place;
  return shown;
}

std::string format_text(const Field& field, std::string_view text) {
  const auto width = static_cast<std::size_t>(field.width());
  std::string shown(text.substr(0, width));
  shown.append(width - shown.size(), ' ');
  return shown;
}

// The field decides the form, not the value: a number in a text field is written out and cut to
// the width, and a text in a number field is read as a double.
std::string format_value(const Field& field, const PictureValue& value) {
  if (field.kind == FieldKind::Text) {
    if (value.is_text) return format_text(field, value.text);
    return format_text(field, number_text(value.number, value.precision));
  }
  if (value.is_text) return format_number(field, text_value(value.text), Precision::Double);
  return format_number(field, value.number, value.precision);
}

}  // namespace

std::string format_picture(std::string_view picture, std::span<const PictureValue> values) {
  const std::optional<Field> first = next_field(picture, 0);
  // A picture without fields comes back unchanged and the values are ignored.
  if (!first) return std::string(picture);

  std::string out(picture.substr(0, first->begin));
  Field field = *first;
  for (const PictureValue& value : values) {
    out += format_value(field, value);
    const std::optional<Field> next = next_field(picture, field.end);
    const std::size_t literal_end = next ? next->begin : picture.size();
    out += picture.substr(field.end, literal_end - field.end);
    if (next) {
      field = *next;
    } else {
      field = *first;
      // The opening literal is repeated only when another value follows: "<##>" with 1 and 2 gives
      // "< 1>< 2>" with no stray "<" at the end.
      if (&value != &values.back()) out += picture.substr(0, first->begin);
    }
  }
  return out;
}

std::string format_picture(std::string_view picture, std::initializer_list<PictureValue> values) {
  return format_picture(picture, std::span<const PictureValue>(values.begin(), values.size()));
}

// Single precision limits the digits to seven, so a float 0.1 shows zeros in its further decimals
// and not the tail it has as a double.
std::string picture_single(std::string_view picture, float value) {
  return format_picture(picture, {PictureValue::single(value)});
}

std::string picture_double(std::string_view picture, double value) {
  return format_picture(picture, {PictureValue::double_precision(value)});
}

std::string picture_text(std::string_view picture, std::string_view text) {
  return format_picture(picture, {PictureValue(text)});
}

}  // namespace lx
