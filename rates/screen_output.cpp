#include "rates/screen_output.h"

namespace lx::rates {

void print_at(Host& host, int row, int col, std::string_view text, int foreground, int background) {
  host.console().color(foreground, background);
  print_at(host, row, col, text);
}

void print_at(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print(text);
}

void beep(Host& host) { host.console().print("\a"); }

std::string capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

void wait_for_any_key(Host& host) {
  while (host.inkey().empty()) {
  }
}

}  // namespace lx::rates
