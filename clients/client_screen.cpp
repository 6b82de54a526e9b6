#include "clients/client_screen.h"

#include "common/text_entry.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {
constexpr std::string_view kMainTitle =
    " From Main Menu #1 -- Master List of File Numbers & Names [ver 3.00] ";
}

void say(Host& host, int row, int col, Colours colours, std::string_view text) {
  print_at(host, row, col, text, colours.foreground, colours.background);
}

void say_stored(Host& host, int row, int col, Colours colours, std::string_view text) {
  print_stored_at(host, row, col, text, colours.foreground, colours.background);
}

void say_stored_here(Host& host, Colours colours, std::string_view text) {
  host.console().color(colours.foreground, colours.background);
  host.console().print_glyphs(text);
}

void say_number(Host& host, int row, int col, Colours colours, double value) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  console.print_number(value, Precision::Single);
}

void draw_main_window(Host& host) { draw_window(host, {2, 2, 24, 78, 2, 11, 1, 0, 0}, kMainTitle); }

std::string ask_line(Host& host, int row, int col, Colours colours, std::string_view prompt) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  return console.line_input(prompt, false);
}

std::string ask_line_capitals(Host& host, int row, int col, Colours colours, std::string_view prompt) {
  return to_capitals(ask_line(host, row, col, colours, prompt));
}

std::string enter_text(Host& host, int row, int col, Colours colours) {
  host.console().locate(row, col);
  return enter_text_here(host, colours);
}

std::string enter_text_here(Host& host, Colours colours) {
  host.console().color(colours.foreground, colours.background);
  return text_entry(host);
}

}  // namespace lx::clients
