/*
 * Places a text by its length and prints it through the console, whose colours stay changed
 * afterwards.
 */
#include "screens/centre.h"

#include "platform/host.h"

namespace lx {

// Five characters give 37.5, so column 38; seven give 36.5, so column 36.
int centred_column(std::string_view text) { return round_even(40.0 - static_cast<double>(text.size()) / 2.0); }

void print_centred(Host& host, int row, std::string_view text, int foreground, int background) {
  Console& console = host.console();
  console.color(foreground, background);
  console.locate(row, centred_column(text));
  console.print(text);
}

}  // namespace lx
