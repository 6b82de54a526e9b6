/*
 * Paints the texts in the order given, which matters because an entry without colours takes those
 * the console was last set to.
 */
#include "screens/help_text.h"

#include "platform/host.h"

namespace lx {

void paint_help_texts(Host& host, std::span<const HelpText> texts, AfterEachText after) {
  Console& console = host.console();
  for (const HelpText& help : texts) {
    if (help.colours) console.color(help.colours->foreground, help.colours->background);
    print_at(host, help.row, help.col, help.text);
    if (after == AfterEachText::EndLine) console.end_line();
  }
}

}  // namespace lx
