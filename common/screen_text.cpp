/*
 * Puts text at a screen position and handles typed answers. The overloads with colours set them
 * first and then call the plain ones, so those colours stay in force afterwards.
 */
#include "common/screen_text.h"

#include "platform/host.h"

namespace lx {

void print_at(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print(text);
}

void print_at(Host& host, int row, int col, std::string_view text, int foreground, int background) {
  host.console().color(foreground, background);
  print_at(host, row, col, text);
}

void print_stored_at(Host& host, int row, int col, std::string_view text) {
  host.console().locate(row, col);
  host.console().print_glyphs(text);
}

void print_stored_at(Host& host, int row, int col, std::string_view text, int foreground, int background) {
  host.console().color(foreground, background);
  print_stored_at(host, row, col, text);
}

std::string to_capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// The match is exact, so "y" or "yes" counts only after to_capitals has been applied to the
// answer.
bool is_yes(std::string_view answer) { return answer == "Y" || answer == "YES"; }

bool is_no(std::string_view answer) { return answer == "N" || answer == "NO"; }

// An empty string from inkey means no key yet, so the loop asks again.
std::string wait_for_key(Host& host) {
  for (;;) {
    std::string key = host.inkey();
    if (!key.empty()) return key;
  }
}

}  // namespace lx
