#pragma once
// Printed lines in columns: UTF-8 texts padded or cut by the characters they
// show, not by their bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace lx {

std::size_t shown_columns(std::string_view text);
// Cut to `width` characters, then blanks up to it.
std::string left_in(std::string_view text, std::size_t width);
// Blanks before it up to `width` characters (a longer text is kept whole).
std::string right_in(std::string_view text, std::size_t width);

}  // namespace lx
