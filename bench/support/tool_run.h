#pragma once
// One run of lxtools in the benchmark's own process: its words, the office
// in `home` (drive C under it) and any further settings; what it wrote, its
// exit status and its wall time.

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/timing.h"
#include "tools/command_line.h"

namespace lx::bench {

struct ToolRun {
  double seconds = 0;
  int status = 0;
  std::string out;
  std::string err;
};

inline ToolRun run_lxtools(const std::filesystem::path& home, std::vector<std::string> words,
                           std::map<std::string, std::string, std::less<>> settings = {}) {
  std::ostringstream out;
  std::ostringstream err;
  const tools::CommandLine command_line{
      std::move(words), out, err, [&home, &settings](std::string_view name) -> std::optional<std::string> {
        if (name == "LX_HOME") return home.string();
        if (name == "LX_DRIVE_C") return (home / "C").string();
        if (const auto found = settings.find(name); found != settings.end()) return found->second;
        return std::nullopt;
      }};
  const auto start = Clock::now();
  const int status = tools::run_command_line(command_line);
  return {seconds_since(start), status, out.str(), err.str()};
}

}  // namespace lx::bench
