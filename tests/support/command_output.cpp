/*
 * Runs shell commands for the tests, collecting a command's output and exit status through a pipe
 * or asking the shell whether a name resolves.
 */
#include "tests/support/command_output.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace lx::testing {

std::string run_output(const std::string& command, int& status) {
  std::string output;
  status = -1;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  // A command ended by a signal has no exit code, so it gives -1 too.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

bool command_installed(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace lx::testing
