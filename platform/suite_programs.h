#pragma once
// The suite's programs by the names they are started with. The launcher, the
// main menu and the program switch all read this one table; the executables
// are the same names in small letters without ".EXE" (cmake/lx_program.cmake).

#include <array>
#include <string_view>

namespace lx::programs {

inline constexpr std::string_view kMainMenu = "LXMAIN.EXE";
inline constexpr std::string_view kClientMaster = "LXCLIENT.EXE";
inline constexpr std::string_view kRates = "LXFEES.EXE";
inline constexpr std::string_view kDailyInput = "LXENTRY.EXE";
inline constexpr std::string_view kPosting = "LXPOST.EXE";
inline constexpr std::string_view kSummaries = "LXSUMM.EXE";
inline constexpr std::string_view kListings = "LXLISTS.EXE";
// The terminal host's own demonstration program.
inline constexpr std::string_view kDemo = "LXDEMO.EXE";
// The office's file tool, started from the main menu's utility area.
inline constexpr std::string_view kTools = "LXTOOLS.EXE";

// Main-menu items 1 to 5 start these, in order.
inline constexpr std::array<std::string_view, 5> kMenuSections = {kClientMaster, kRates, kPosting, kSummaries,
                                                                  kListings};

// The programs that take the terminal over as it is (raw, alternate screen)
// when started; anything else gets the terminal back first.
inline constexpr std::array<std::string_view, 9> kSuite = {kMainMenu, kClientMaster, kRates, kDailyInput, kPosting,
                                                           kSummaries, kListings,    kTools, kDemo};

}  // namespace lx::programs
