/*
 * Paints text and takes answers through the host's one console, whose cursor and colours are
 * shared state. The say functions set colours before writing, while print_at and print_stored_at
 * keep those in force. Earlier colours are not put back, so whatever is printed next inherits the
 * last pair set here.
 */
#include "screens/screen_text.h"

#include "screens/text_entry.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx {

void print_at(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print(text);
}

void print_stored_at(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print_glyphs(text);
}

void say(Host& host, int row, int col, Colours colours, std::string_view text) {
  host.console().color(colours.foreground, colours.background);
  print_at(host, row, col, text);
}

void say_stored(Host& host, int row, int col, Colours colours, std::string_view text) {
  host.console().color(colours.foreground, colours.background);
  print_stored_at(host, row, col, text);
}

void say_stored_here(Host& host, Colours colours, std::string_view text) {
  host.console().color(colours.foreground, colours.background);
  host.console().print_glyphs(text);
}

// Precision::Single applies although the value is a double, so digits beyond about seven are lost.
void say_number(Host& host, int row, int col, Colours colours, double value) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  console.print_number(value, Precision::Single);
}

std::string ask_line(Host& host, int row, int col, Colours colours, std::string_view prompt) {
  Console& console = host.console();
  console.color(colours.foreground, colours.background);
  console.locate(row, col);
  return console.line_input(prompt, false);
}

// An answer typed as "yes" comes back as "YES", the form is_yes compares against.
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

// Works on a copy and shifts only a to z; accented letters and other bytes stay as they are.
std::string to_capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// The match is exact, so "y" or "Y " fails. An answer can also be neither yes nor no, which
// callers must allow for.
bool is_yes(std::string_view answer) { return answer == "Y" || answer == "YES"; }

bool is_no(std::string_view answer) { return answer == "N" || answer == "NO"; }

std::string wait_for_key(Host& host) {
  return host.wait_key();
}

}  // namespace lx
