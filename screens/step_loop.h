#pragma once
// The loop every program runs. A program declares its steps as a table, one
// entry per step of its Step enum, in the enum's order; each step does its
// screens and the table (or the step itself, where it depends on what
// happened) names the step after it. The run ends at Step::End.
//
//   constexpr StepTable<Session, Step, 3> kSteps{{
//       {.step = Step::Note, .action = show_note, .next = Step::Menu},
//       {.step = Step::Menu, .perform = choose},  // returns the next step
//       {.step = Step::Print, .action = print, .next = Step::End},
//   }};
//   static_assert(declares_every_step(kSteps));

#include <array>
#include <cstddef>

#include "platform/runtime_error.h"

namespace lx {

template <class Session, class Step>
struct StepDeclaration {
  Step step;
  // A step that names its own next step,
  Step (*perform)(Session&) = nullptr;
  // or one that is always followed by `next`.
  void (*action)(Session&) = nullptr;
  Step next{};
};

template <class Session, class Step, std::size_t N>
using StepTable = std::array<StepDeclaration<Session, Step>, N>;

// Every step before End declared once, in the enum's order. (Whether each is
// either performed or an action is checked when the run starts: GCC does not
// compare a function's address in a constant expression once a sanitizer is on.)
template <class Session, class Step, std::size_t N>
constexpr bool declares_every_step(const StepTable<Session, Step, N>& steps) {
  if (static_cast<std::size_t>(Step::End) != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(steps[i].step) != i) return false;
  }
  return true;
}

// Each step either performed or an action with its next step.
template <class Session, class Step, std::size_t N>
bool each_step_has_one_way(const StepTable<Session, Step, N>& steps) {
  for (const StepDeclaration<Session, Step>& declared : steps) {
    if ((declared.perform == nullptr) == (declared.action == nullptr)) return false;
  }
  return true;
}

// One step; End (or anything past the table) stays End.
template <class Session, class Step, std::size_t N>
Step perform_step(const StepTable<Session, Step, N>& steps, Session& session, Step step) {
  const auto index = static_cast<std::size_t>(step);
  if (index >= N) return Step::End;
  const StepDeclaration<Session, Step>& declared = steps[index];
  if (declared.perform != nullptr) return declared.perform(session);
  declared.action(session);
  return declared.next;
}

template <class Session, class Step, std::size_t N>
void run_steps(const StepTable<Session, Step, N>& steps, Session& session, Step first) {
  if (!each_step_has_one_way(steps)) throw RuntimeError("A step of this program is declared without its work");
  for (Step step = first; step != Step::End;) step = perform_step(steps, session, step);
}

}  // namespace lx
