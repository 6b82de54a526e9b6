#pragma once
// Runs the main menu on the scripted host for one test case, in a fresh
// program directory of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mainmenu/mainmenu.h"
#include "platform/scripted_host.h"

namespace lx::mainmenu::testing {

// The key that gets past the notice screen (any key does).
inline const std::string kPastNotice = " ";

class MenuSession {
 public:
  MenuSession();
  ~MenuSession();
  MenuSession(const MenuSession&) = delete;
  MenuSession& operator=(const MenuSession&) = delete;

  ScriptedHost& host() { return host_; }
  const ScreenPage& page() { return host_.page(); }
  const std::filesystem::path& program_directory() const { return directory_; }

  // Runs the menu to its end: it started a program or ended the suite.
  ScriptedOutcome run_to_end();
  // Runs the menu until it waits for a key the script does not hold, so the
  // test can look at the screen it waits on. Fails when the run ends instead.
  void run_until_waiting();

  // Whether a row shows the text anywhere.
  bool row_shows(int row, std::string_view text) { return page().row_text(row).find(text) != std::string::npos; }

 private:
  std::filesystem::path directory_;
  ScriptedHost host_;
};

}  // namespace lx::mainmenu::testing
