#pragma once
// The start time a test run's printout files are named after:
// 2026-12-21 09:30:15, so "LXCLIENT-20261221-093015.txt".

#include <ctime>

namespace lx::testing {

inline std::tm run_start_time() {
  std::tm at{};
  at.tm_year = 2026 - 1900;
  at.tm_mon = 11;
  at.tm_mday = 21;
  at.tm_hour = 9;
  at.tm_min = 30;
  at.tm_sec = 15;
  return at;
}

}  // namespace lx::testing
