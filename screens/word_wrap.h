#pragma once
// Breaking a message into lines of a window's width, at blanks where it can.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lx {

// The words of `text` in lines of at most `width` characters, broken at
// blanks; a word longer than a whole line is broken inside it. Runs of blanks
// between words count as one. A width of 0 gives no lines.
std::vector<std::string> wrap_words(std::string_view text, std::size_t width);

}  // namespace lx
