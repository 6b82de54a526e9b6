/*
 * Formats values by a picture, a text in which "#" runs and pairs of backslashes mark fields and
 * everything else is copied as it stands. The picture is first split into fields from left to
 * right; then values and fields are walked together, each value going to the number or the text
 * formatter by the kind of its field. Numbers are rounded on their decimal digits rather than in
 * binary. The picture_single, picture_double and picture_text helpers are shorthands for one
 * value.
 */
#include "common/picture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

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
  // Every character of the field counts, signs and commas included: "$$###.##-" is 9 wide.
  int width() const { return static_cast<int>(end - begin); }
};

bool at(std::string_view text, std::size_t i, char c) { return i < text.size() && text[i] == c; }

// The two backslashes count towards the width, so a pair with three blanks between them holds five
// characters.
std::optional<Field> text_field_at(std::string_view picture, std::size_t i) {
  if (!at(picture, i, '\\')) return std::nullopt;
  std::size_t j = i + 1;
  while (at(picture, j, ' ')) ++j;
  if (!at(picture, j, '\\')) return std::nullopt;
  Field field;
  field.begin = i;
  field.end = j + 1;
  field.kind = FieldKind::Text;
  return field;
}

// Reads the longest number field starting at i. "$$" with no number after it gives nothing, and
// the caller then copies the dollar signs as plain text.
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
      field.grouping = true;
    } else if (at(picture, j, '.') && !seen_point && at(picture, j + 1, '#')) {
      // A point belongs to the field only when a "#" follows, so the full stop in "Total ##."
      // stays literal text.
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

// A field found is at least one character long, so the scan moves on each time, and the fields
// come out in order without overlapping.
std::vector<Field> parse_fields(std::string_view picture) {
  std::vector<Field> fields;
  std::size_t i = 0;
  while (i < picture.size()) {
    auto field = text_field_at(picture, i);
    if (!field) field = number_field_at(picture, i);
    if (field) {
      fields.push_back(*field);
      i = field->end;
    } else {
      ++i;
    }
  }
  return fields;
}

// The magnitude rounded, from its decimal form of `significant` digits, to
// `decimals` places, halves away from zero.
struct RoundedDigits {
  std::string integer;   // without leading zeros; empty for zero
  std::string fraction;  // exactly `decimals` digits
};

// The exponent is the place of the first digit: 12.345 has exponent 1, so two digits go to the
// integer and "345" starts the fraction. The value must be finite; format_number sees to that
// first.
RoundedDigits round_decimal(double magnitude, int significant, int decimals) {
  const DecimalDigits form = decimal_digits(magnitude, significant);
  std::string digits(form.digits());
  const int exponent = form.exponent;

  std::string integer;
  std::string fraction;
  if (exponent >= 0) {
    const auto integer_length = static_cast<std::size_t>(exponent) + 1;
    // Large numbers can have more places than significant digits: 1234567890 at 7 digits becomes
    // 1234568000.
    if (digits.size() < integer_length) digits.append(integer_length - digits.size(), '0');
    integer = digits.substr(0, integer_length);
    fraction = digits.substr(integer_length);
  } else {
    // For 0.05 the exponent is -2, so one zero goes before its digits.
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }

  const auto wanted = static_cast<std::size_t>(decimals);
  const bool round_up = fraction.size() > wanted && fraction[wanted] >= '5';
  if (fraction.size() < wanted) fraction.append(wanted - fraction.size(), '0');
  fraction.resize(wanted);
  if (round_up) {
    // Integer and fraction are joined so that a carry can cross the point. For 9.996 at two
    // places, "999" turns to "000", a 1 goes in front, and the split gives "10" and "00".
    std::string all = integer + fraction;
    std::size_t k = all.size();
    while (k > 0 && all[k - 1] == '9') all[--k] = '0';
    if (k == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[k - 1];
    }
    integer = all.substr(0, all.size() - wanted);
    fraction = all.substr(all.size() - wanted);
  }
  const std::size_t first_nonzero = integer.find_first_not_of('0');
  integer = first_nonzero == std::string::npos ? "" : integer.substr(first_nonzero);
  return {integer, fraction};
}

std::string with_grouping(const std::string& integer) {
  std::string grouped;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes in wherever a multiple of three digits remains: 1234567 becomes 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += integer[i];
  }
  return grouped;
}

std::string format_number(const Field& field, double value, Precision precision) {
  if (!std::isfinite(value)) return "%" + number_text(value, precision);
  const int significant = precision == Precision::Single ? 7 : 16;
  const RoundedDigits digits = round_decimal(std::fabs(value), significant, field.decimals);
  // A value that rounds to zero shows no sign: "-0.00" would tell the reader
  // of an amount that is not there.
  const bool negative =
      value < 0 && (!digits.integer.empty() || digits.fraction.find_first_not_of('0') != std::string::npos);

  std::string integer = digits.integer;
  // The picture decides the leading zero: 0.5 is "0.50" in "#.##" but ".50" in ".##".
  if (integer.empty() && field.has_integer_digit) integer = "0";
  if (field.grouping) integer = with_grouping(integer);
  std::string body = integer;
  if (field.decimals > 0) body += "." + digits.fraction;
  if (field.floating_dollar) body.insert(body.begin(), '$');
  // Inserted after the dollar sign, so the minus stands before it, as in "-$5.50".
  if (negative && !field.trailing_sign) body.insert(body.begin(), '-');

  const int room = field.width() - (field.trailing_sign ? 1 : 0);
  const std::string sign_place = field.trailing_sign ? (negative ? "-" : " ") : "";
  // A number too wide for its field is shown whole behind a "%", never cut: 123 in "##" gives
  // "%123" and pushes the rest of the line right. This test also keeps the padding below from
  // going negative.
  if (static_cast<int>(body.size()) > room) return "%" + body + sign_place;
  return std::string(static_cast<std::size_t>(room) - body.size(), ' ') + body + sign_place;
}

// Text is cut or padded on the right to exactly the field's width, so later columns stay in line.
std::string format_text(const Field& field, std::string_view text) {
  const auto width = static_cast<std::size_t>(field.width());
  std::string shown(text.substr(0, width));
  shown.append(width - shown.size(), ' ');
  return shown;
}

// Value and field may disagree: a number in a text field is written out as text, and a text in a
// number field is converted and formatted in double precision.
std::string format_value(const Field& field, const PictureValue& value) {
  if (field.kind == FieldKind::Text) {
    return format_text(field, value.is_text ? value.text : number_text(value.number, value.precision));
  }
  if (value.is_text) return format_number(field, text_value(value.text), Precision::Double);
  return format_number(field, value.number, value.precision);
}

}  // namespace

// Without fields the picture is returned once and the values are ignored. With fewer values than
// fields the output stops before the first unused field: "## of ##" with only 3 gives " 3 of ".
std::string format_picture(std::string_view picture, std::span<const PictureValue> values) {
  const std::vector<Field> fields = parse_fields(picture);
  if (fields.empty()) return std::string(picture);

  std::string out(picture.substr(0, fields.front().begin));
  std::size_t next = 0;
  for (const PictureValue& value : values) {
    const Field& field = fields[next];
    out += format_value(field, value);
    ++next;
    const std::size_t literal_end = next < fields.size() ? fields[next].begin : picture.size();
    out += picture.substr(field.end, literal_end - field.end);
    if (next == fields.size()) {
      next = 0;
      // With values left over, the picture starts again, leading text included: "No ##;" with 1
      // and 2 gives "No  1;No  2;". Comparing addresses finds the last value even when equal
      // values occur earlier, so no stray leading text ends the line.
      if (&value != &values.back()) out += picture.substr(0, fields.front().begin);
    }
  }
  return out;
}

std::string format_picture(std::string_view picture, std::initializer_list<PictureValue> values) {
  return format_picture(picture, std::span<const PictureValue>(values.begin(), values.size()));
}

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
