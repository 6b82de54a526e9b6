#pragma once
// Runs the file tool's reader on the scripted host for one test case, with a
// small office of its own, and runs its commands with their output captured.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "screens/key_codes.h"
#include "platform/scripted_host.h"
#include "tests/support/data_fixture.h"
#include "tools/command_line.h"
#include "tools/program.h"

namespace lx::tools::testing {

inline const std::string kHome = keys::extended(scan::kHome);
inline const std::string kEnd = keys::extended(scan::kEnd);
inline const std::string kPageUp = keys::extended(scan::kPageUp);
inline const std::string kPageDown = keys::extended(scan::kPageDown);

using lx::testing::Location;

class ToolsFlow {
 public:
  explicit ToolsFlow(Location location = Location::SetUp);

  ScriptedHost& host() { return host_; }
  lx::testing::DataFixture& data() { return data_; }
  const ScreenPage& page() { return host_.page(); }

  // Two professionals, rates for JAN 1990, three clients (Acme Ltd 12, Baker
  // & Sons 0013 closed, Cole 31) and a batch of two entries waiting.
  void store_office();

  // Runs until the script runs out; fails when the run ends instead. The
  // reader starts on its file choice unless another entry is given.
  void run_until_waiting(ProgramEntry program = tools::run);
  ScriptedOutcome run_to_end(ProgramEntry program = tools::run);

  bool row_shows(int row, std::string_view text) { return page().row_text(row).find(text) != std::string::npos; }
  // The text of a field's value on the record screen (its row by field name).
  std::string value_of(std::string_view field);
  std::string note_of(std::string_view field);
  int row_of(std::string_view field);

  // --- commands ---
  struct CommandResult {
    int status = 0;
    std::string out;
    std::string err;
  };
  // Runs `lxtools <arguments>` with LX_HOME and LX_DRIVE_C set to the fixture's folders.
  CommandResult command(std::vector<std::string> arguments, std::map<std::string, std::string> more = {},
                        bool out_is_terminal = false);

 private:
  lx::testing::DataFixture data_;
  ScriptedHost host_;
};

}  // namespace lx::tools::testing
