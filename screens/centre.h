#pragma once
// Centring a text on the 80-column screen: column 40 - length / 2, halves to
// the even neighbour.

#include <string_view>

namespace lx {

class Host;

int centred_column(std::string_view text);

// Writes the text as console output centred on `row` in the given console
// colours (foreground 0-31, background 0-15); the cursor ends after the text.
void print_centred(Host& host, int row, std::string_view text, int foreground, int background);

}  // namespace lx
