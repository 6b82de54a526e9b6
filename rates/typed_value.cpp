/*
 * Parses the answer as a double and checks its range before narrowing, since an out-of-range
 * double has no defined float value.
 */
#include "rates/typed_value.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace lx::rates {

std::optional<float> single_value(std::string_view answer) {
  if (holds_comma(answer)) return std::nullopt;
  const double value = text_value(answer);
  if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace lx::rates
