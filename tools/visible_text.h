#pragma once
// Text for standard output and standard error: whatever a data file or a
// setting holds, no control byte reaches the terminal or a log. Control
// characters are written as \xNN, so they stay visible and can be told apart.

#include <string>
#include <string_view>

namespace lx::tools {

// `text` is UTF-8 (stored texts already turned into their glyphs). C0 and C1
// control characters and DEL become \xNN; a byte that is not valid UTF-8
// becomes \xNN too.
std::string visible_text(std::string_view text);

}  // namespace lx::tools
