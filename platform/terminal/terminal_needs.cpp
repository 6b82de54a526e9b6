/*
 * Judges from environment values alone whether the screens can be shown, without touching the
 * terminal. TERM is tested before the locale, and the first obstacle found is the one returned.
 */
#include "platform/terminal/terminal_needs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lx::terminal {
namespace {

// The locale setting that decides the characters, as the C library takes it:
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
std::optional<std::pair<std::string, std::string>> character_locale(const Environment& environment) {
  // An empty value is passed over like an unset one: LC_ALL="" with LANG=C gives LANG. The name is
  // returned too, so that the message can say which variable decided.
  for (const std::string_view name : std::array<std::string_view, 3>{"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (auto value = environment(name); value && !value->empty()) return std::pair{std::string(name), *value};
  }
  return std::nullopt;
}

// Lower-cases its own copy, ASCII letters only, so the result does not depend on the active
// locale. "en_US.UTF-8" and "C.utf8" match, "POSIX" does not.
bool names_utf8(std::string value) {
  std::transform(value.begin(), value.end(), value.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return value.find("utf-8") != std::string::npos || value.find("utf8") != std::string::npos;
}

}  // namespace

std::optional<std::string> what_the_screens_lack(const Environment& environment) {
  const auto term = environment("TERM");
  // Any other TERM value passes.
  if (!term || term->empty() || *term == "dumb") {
    return "this terminal cannot show the screens (TERM=" + term.value_or("") +
           "): they need one that places the cursor and shows colours, such as xterm, a Linux console or tmux, "
           "of 80 x 25 or larger";
  }
  if (const auto locale = character_locale(environment); locale && !names_utf8(locale->second)) {
    return "the locale " + locale->second + " (" + locale->first +
           ") has no UTF-8, which the screens' frames and characters are sent in: run it with LANG=C.UTF-8 or "
           "another UTF-8 locale (and LC_ALL unset or UTF-8 too)";
  }
  return std::nullopt;
}

}  // namespace lx::terminal
