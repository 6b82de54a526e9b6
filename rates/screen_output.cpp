#include "rates/screen_output.h"

namespace lx::rates {

void beep(Host& host) { host.console().print("\a"); }

void print_stored(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print_glyphs(text);
}

}  // namespace lx::rates
