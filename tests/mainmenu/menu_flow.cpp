/*
 * Drives the menu on the fixture's own host in two ways: to its end, or until it wants a key the
 * script does not hold.
 */
#include "tests/mainmenu/menu_flow.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "tests/support/script_runs.h"

namespace lx::mainmenu::testing {

MenuFlow::MenuFlow() : directory_("lxmain-test"), host_(directory_.path()) {}

MenuFlow::~MenuFlow() = default;

ScriptedOutcome MenuFlow::run_to_end() {
  try {
    return run_scripted(run, host_);
  } catch (const ScriptExhausted& waiting) {
    // Recorded without throwing, so the caller gets an empty outcome and its own checks still run.
    ADD_FAILURE() << "the menu still waits for a key:\n" << waiting.what();
    return {};
  }
}

void MenuFlow::run_until_waiting() { lx::testing::run_until_waiting(run, host_); }

}  // namespace lx::mainmenu::testing
