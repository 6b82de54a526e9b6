#pragma once
// The suite's programs that the key storm and the start-up fuzzer run, by
// the name they are started with. A program that lands is one more line here
// (its library is linked in by tests/storm and tests/fuzz already).

#include <array>
#include <ostream>
#include <string_view>

#include "clients/program.h"
#include "entry/program.h"
#include "listings/program.h"
#include "mainmenu/program.h"
#include "platform/host.h"
#include "posting/program.h"
#include "rates/program.h"
#include "summary/program.h"
#include "tools/program.h"

namespace lx::testing {

struct SuiteProgram {
  std::string_view name;
  ProgramEntry run;
};

// The program's name where a test names its parameter (ctest's list too).
inline void PrintTo(const SuiteProgram& program, std::ostream* out) { *out << program.name; }

inline constexpr std::array<SuiteProgram, 8> kSuitePrograms = {{
    {"LXMAIN", mainmenu::run},
    {"LXCLIENT", clients::run},
    {"LXFEES", rates::run},
    {"LXENTRY", entry::run},
    {"LXPOST", posting::run},
    {"LXSUMM", summary::run},
    {"LXLISTS", listings::run},
    {"LXTOOLS", tools::run},
}};

}  // namespace lx::testing
