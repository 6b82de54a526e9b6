// What the screens need of a terminal, read from its settings: which
// settings are told what they lack and which go on.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/terminal/terminal_needs.h"

namespace lx::terminal {
namespace {

TEST(TerminalNeeds, DumbTerminalsAndLocalesWithoutUtf8AreToldWhatTheyLack) {
  struct Case {
    std::map<std::string, std::string> settings;
    std::string lack;  // a part of the line; empty when the screens can be shown
  };
  const Case cases[] = {
      {{{"TERM", "xterm-256color"}, {"LANG", "en_US.UTF-8"}}, ""},
      {{{"TERM", "linux"}, {"LC_ALL", "de_DE.utf8"}, {"LANG", "C"}}, ""},
      {{{"TERM", "screen"}}, ""},  // no locale named: the terminal's own
      {{{"TERM", "xterm"}, {"LC_ALL", ""}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, ""},
      {{{"TERM", "dumb"}, {"LANG", "C.UTF-8"}}, "this terminal cannot show the screens (TERM=dumb)"},
      {{{"LANG", "C.UTF-8"}}, "this terminal cannot show the screens (TERM=)"},
      {{{"TERM", "xterm"}, {"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}, "the locale C (LC_ALL) has no UTF-8"},
      {{{"TERM", "xterm"}, {"LANG", "de_DE.ISO-8859-1"}}, "the locale de_DE.ISO-8859-1 (LANG) has no UTF-8"},
  };
  for (const Case& c : cases) {
    const Environment environment = [&c](std::string_view name) -> std::optional<std::string> {
      const auto found = c.settings.find(std::string(name));
      if (found == c.settings.end()) return std::nullopt;
      return found->second;
    };
    const auto lack = what_the_screens_lack(environment);
    SCOPED_TRACE(c.lack);
    if (c.lack.empty()) {
      EXPECT_FALSE(lack.has_value()) << *lack;
    } else {
      ASSERT_TRUE(lack.has_value());
      EXPECT_NE(lack->find(c.lack), std::string::npos) << *lack;
    }
  }
}

}  // namespace
}  // namespace lx::terminal
