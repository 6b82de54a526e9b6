#include "mainmenu/screen_text.h"

#include "platform/host.h"

namespace lx::mainmenu {

void print_at(Host& host, int row, int col, int foreground, int background, std::string_view text) {
  Console& console = host.console();
  console.color(foreground, background);
  console.locate(row, col);
  console.print(text);
}

}  // namespace lx::mainmenu
