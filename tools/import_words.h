#pragma once
// How the imports speak of what they add.

#include <cstddef>
#include <string>
#include <string_view>

namespace lx::tools {

// "1 entry", "2 entries".
inline std::string count_of(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "record 5" or "records 5 to 9".
inline std::string records_said(int first, int last) {
  if (first == last) return "record " + std::to_string(first);
  return "records " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace lx::tools
