/*
 * Starts a shell command that reads its standard input from a given descriptor, waits for such a
 * process and puts its wait status into words.
 */
#include "platform/printers/print_command.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace lx::terminal {

// The newline before the closing brace ends a command that lacks a semicolon or finishes in a
// shell comment.
pid_t start_print_command(const std::string& command, int input) {
  // The command's own output would land on the program's screen.
  const std::string shell_command = "{ " + command + "\n} >/dev/null 2>&1";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  const char* argv[] = {"sh", "-c", shell_command.c_str(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    // posix_spawn returns its error instead of setting errno, which the caller reads after -1.
    errno = error;
    return -1;
  }
  return child;
}

int wait_for_print_command(pid_t process) {
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(process, &status, 0);
  } while (waited < 0 && errno == EINTR);
  return waited < 0 ? -1 : status;
}

std::string exit_reason(int status) {
  return WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                           : "ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace lx::terminal
