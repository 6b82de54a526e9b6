#pragma once
// Peak resident memory for the benchmarks' figures: this process's, or that
// of a child process that runs one piece of work alone, so that its peak is
// its own and not the benchmark's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "bench/support/timing.h"

namespace lx::bench {

// This process's peak so far, in KiB.
inline long peak_memory_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct ChildRun {
  double seconds = 0;      // from the fork to the child's end
  double cpu_seconds = 0;  // the child's user and system time
  long peak_kib = 0;       // the child's peak resident memory
  std::string said;        // what the work gave back
  bool succeeded = false;  // the work threw nothing (what it threw is on stderr)
};

// Runs `work` in a child process of its own.
inline ChildRun run_in_child(const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    ::close(pipe_ends[0]);
    int status = 0;
    try {
      const std::string text = work();
      if (::write(pipe_ends[1], text.data(), text.size()) < 0) status = 2;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      status = 1;
    }
    std::_Exit(status);
  }
  ::close(pipe_ends[1]);
  ChildRun run;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    run.said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  run.seconds = seconds_since(start);
  run.peak_kib = usage.ru_maxrss;
  const auto seconds_of = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  run.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace lx::bench
