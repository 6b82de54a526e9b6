/*
 * Gathers the typed characters in a string of its own and converts them once Enter is tapped; the
 * page's typing cursor is on just for that time.
 */
#include "screens/number_entry.h"

#include <string>

#include "screens/key_codes.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx {

int number_entry(Host& host, int row, int col, Colours colours) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  host.page().typing_cursor = true;
  std::string text;
  for (;;) {
    const std::string key = host.wait_key();
    if (last_key_code(key) == kEnterCode) break;
    // An extended key starts with "\0", and an empty key reads as "\0" here too, so both are
    // passed over silently.
    const char first = key[0];
    if (first != '-' && (first < '0' || first > '9')) continue;
    text += first;
    if (console.col() < ScreenPage::kCols) console.print(std::string(1, first));
  }
  host.page().typing_cursor = false;
  return round_even(text_value(text));
}

}  // namespace lx
