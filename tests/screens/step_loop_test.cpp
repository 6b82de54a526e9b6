/*
 * Runs a small step table through run_steps. A step either has an action and a fixed next step, or
 * a perform function that returns the next one. End has no row, and reaching it stops the run.
 */
#include "screens/step_loop.h"

#include <gtest/gtest.h>

#include <string>

namespace lx {
namespace {

enum class Step { Greet, Decide, End };
struct Visit {
  std::string trail;
  bool again = false;
};

void greet(Visit& visit) { visit.trail += "greet "; }
Step decide(Visit& visit) {
  visit.trail += "decide ";
  if (!visit.again) return Step::End;
  // Cleared before going back to Greet; otherwise decide would return Greet each time and the run
  // would not end.
  visit.again = false;
  return Step::Greet;
}

constexpr StepTable<Visit, Step, 2> kSteps{{
    {.step = Step::Greet, .action = greet, .next = Step::Decide},
    {.step = Step::Decide, .perform = decide},
}};
static_assert(declares_every_step(kSteps));

TEST(StepLoop, RunsEachStepToTheOneItNamesUntilTheEnd) {
  Visit visit;
  visit.again = true;
  run_steps(kSteps, visit, Step::Greet);
  EXPECT_EQ(visit.trail, "greet decide greet decide ");
}

TEST(StepLoop, AStepDeclaredWithoutItsWorkStopsTheRunBeforeAnyStep) {
  constexpr StepTable<Visit, Step, 2> kIdle{{
      {.step = Step::Greet, .action = greet, .next = Step::Decide},
      {.step = Step::Decide},
  }};
  // Decide has a row but no work, so the compile-time check passes and the fault is left for
  // run_steps. The empty trail shows it throws before Greet, although Greet is complete and comes
  // first.
  static_assert(declares_every_step(kIdle));
  Visit visit;
  EXPECT_THROW(run_steps(kIdle, visit, Step::Greet), RuntimeError);
  EXPECT_EQ(visit.trail, "");
}

}  // namespace
}  // namespace lx
