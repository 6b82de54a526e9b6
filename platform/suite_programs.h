#pragma once
// The suite's programs by the names they are started with. The list itself
// is the lx_add_program lines of the top CMakeLists.txt, made into
// kBuiltPrograms and kMenuSections ("suite_list.h"); the launcher, the main
// menu and the program switch all read it. The executables are the same
// names in small letters without ".EXE".

#include <algorithm>
#include <array>
#include <string_view>

#include "suite_list.h"

namespace lx::programs {

inline constexpr std::string_view kMainMenu = "LXMAIN.EXE";
inline constexpr std::string_view kClientMaster = "LXCLIENT.EXE";
inline constexpr std::string_view kRates = "LXFEES.EXE";
inline constexpr std::string_view kDailyInput = "LXENTRY.EXE";
inline constexpr std::string_view kPosting = "LXPOST.EXE";
inline constexpr std::string_view kSummaries = "LXSUMM.EXE";
inline constexpr std::string_view kListings = "LXLISTS.EXE";
// The office's file tool, started from the main menu's utility area as
// `LXTOOLS.EXE read LXSCHED.DAT`: its reader opened on the file named.
inline constexpr std::string_view kTools = "LXTOOLS.EXE";
inline constexpr std::string_view kToolsReadCommand = "read";
// The terminal host's own demonstration program; not one of the suite's.
inline constexpr std::string_view kDemo = "LXDEMO.EXE";

constexpr bool is_built(std::string_view name) {
  return std::find(kBuiltPrograms.begin(), kBuiltPrograms.end(), name) != kBuiltPrograms.end();
}
// A program the code starts by name but the list does not build cannot be.
static_assert(is_built(kMainMenu) && is_built(kClientMaster) && is_built(kRates) && is_built(kDailyInput) &&
              is_built(kPosting) && is_built(kSummaries) && is_built(kListings) && is_built(kTools));

// The programs that take the terminal over as it is (raw, alternate screen)
// when started; anything else gets the terminal back first.
inline constexpr auto kSuite = [] {
  std::array<std::string_view, kBuiltPrograms.size() + 1> all{};
  std::copy(kBuiltPrograms.begin(), kBuiltPrograms.end(), all.begin());
  all.back() = kDemo;
  return all;
}();

}  // namespace lx::programs
