#pragma once
// Wall times for the benchmarks' figures: the seconds since a start, and the
// median of a few runs (the middle one, or the later of the two middle ones).

#include <algorithm>
#include <chrono>
#include <vector>

namespace lx::bench {

using Clock = std::chrono::steady_clock;

inline double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace lx::bench
