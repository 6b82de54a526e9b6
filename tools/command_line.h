#pragma once
// The file tool's commands, run without the full-screen host: plain text on
// standard output, errors on standard error, and an exit status a script can
// test. Each command is one row of a table, so more can join it.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/terminal/program_paths.h"

namespace lx::tools {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitProblem = 1;  // the check found something wrong, or a command could not do its work
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

struct CommandLine {
  std::vector<std::string> arguments;  // after the program's name
  std::ostream& out;
  std::ostream& err;
  terminal::Environment environment;
  bool out_is_terminal = false;  // colours only then, and never under NO_COLOR
};

int run_command_line(const CommandLine& command_line);

// The process's own: its arguments, streams, environment and terminal.
int run_command_line(int argc, char** argv);

}  // namespace lx::tools
