#pragma once
// The suite's programs that the key storm and the start-up fuzzer run, by
// the name they are started with: every program of the lx_add_program list
// ("suite_entries.h"), so none can be left out of either.

#include <ostream>
#include <string_view>

#include "platform/host.h"

namespace lx::testing {

struct SuiteProgram {
  std::string_view name;
  ProgramEntry run;
};

// The program's name where a test names its parameter (ctest's list too).
inline void PrintTo(const SuiteProgram& program, std::ostream* out) { *out << program.name; }

}  // namespace lx::testing

#include "suite_entries.h"
