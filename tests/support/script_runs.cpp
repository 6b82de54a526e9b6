/*
 * Runs a program and turns the ScriptExhausted exception into its message; a normal return is
 * recorded as a test failure.
 */
#include "tests/support/script_runs.h"

#include <gtest/gtest.h>

namespace lx::testing {

std::string run_until_waiting(ProgramEntry program, ScriptedHost& host) {
  try {
    const ScriptedOutcome outcome = run_scripted(program, host);
    ADD_FAILURE() << "the run ended (started \"" << outcome.started_program << "\", error \""
                  << outcome.runtime_error << "\") instead of waiting for a key\n"
                  << host.page().dump();
  } catch (const ScriptExhausted& waiting) {
    return waiting.what();
  }
  // ADD_FAILURE() does not leave the function, so a value is still returned.
  return {};
}

}  // namespace lx::testing
