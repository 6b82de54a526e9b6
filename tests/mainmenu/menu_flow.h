#pragma once
// Runs the main menu on the scripted host for one test case, in a fresh
// program directory of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainmenu/program.h"
#include "platform/scripted_host.h"
#include "tests/support/temporary_folder.h"

namespace lx::mainmenu::testing {

// The key that gets past the notice screen (any key does).
inline const std::string kPastNotice = " ";

class MenuFlow {
 public:
  MenuFlow();
  ~MenuFlow();
  MenuFlow(const MenuFlow&) = delete;
  MenuFlow& operator=(const MenuFlow&) = delete;

  ScriptedHost& host() { return host_; }
  const ScreenPage& page() { return host_.page(); }
  // The page as it stood at each pause, in order: what the operator sees while
  // a flashing text is on, which the page at the end no longer shows.
  const std::vector<ScreenPage>& pages_at_pauses() const { return host_.pages_at_pauses; }
  const std::filesystem::path& program_directory() const { return directory_.path(); }

  // Runs the menu to its end: it started a program or ended the suite.
  ScriptedOutcome run_to_end();
  // Runs the menu until it waits for a key the script does not hold, so the
  // test can look at the screen it waits on. Fails when the run ends instead.
  void run_until_waiting();

  // Whether a row shows the text anywhere.
  bool row_shows(int row, std::string_view text) { return page().row_text(row).find(text) != std::string::npos; }

 private:
  class PauseRecordingHost : public ScriptedHost {
   public:
    using ScriptedHost::ScriptedHost;
    void pause(double seconds) override {
      pages_at_pauses.push_back(page());
      ScriptedHost::pause(seconds);
    }
    std::vector<ScreenPage> pages_at_pauses;
  };

  lx::testing::TemporaryFolder directory_;
  PauseRecordingHost host_;
};

}  // namespace lx::mainmenu::testing
