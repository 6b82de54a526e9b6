#pragma once
// The numeric value of a typed answer as the single it is stored in.

#include <optional>
#include <string_view>

namespace lx::rates {

// The value of the answer's leading number (0 when it has none), or nothing
// when it is too large for a single: stored, it would become infinite and
// make every amount valued with it infinite too; nothing too when it holds a
// comma, which would end the number there.
std::optional<float> single_value(std::string_view answer);

}  // namespace lx::rates
