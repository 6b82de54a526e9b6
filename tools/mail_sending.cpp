/*
 * Runs a shell command with a message on its standard input and judges by its exit status whether
 * it took it. The parent feeds one pipe and reads the command's two outputs from a second in the
 * same poll loop, then collects the child; what was read serves only to explain a failure.
 */
#include "tools/mail_sending.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/printers/pipe_signal_hold.h"

namespace lx::tools {
namespace {

void close_both(int pipe_ends[2]) {
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

}  // namespace

SendOutcome send_message(const std::string& command, const std::string& message) {
  // Both pipes close on exec, so the command keeps only the copies dup2 makes; otherwise it would
  // hold the writing end of its own input and never see that input end.
  int input[2];
  int errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) return {false, std::string("cannot start it: ") + std::strerror(errno)};
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    close_both(input);
    return {false, std::string("cannot start it: ") + std::strerror(errno)};
  }
  const pid_t child = ::fork();
  if (child < 0) {
    close_both(input);
    close_both(errors);
    return {false, std::string("cannot start it: ") + std::strerror(errno)};
  }
  if (child == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(errors[1], STDERR_FILENO);
    ::dup2(errors[1], STDOUT_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(errors[1]);
  std::string said;
  {
    // A command that ends before reading it all must not end this program.
    const terminal::PipeSignalHold hold;
    std::size_t written = 0;
    bool writing = true;
    while (writing || errors[0] >= 0) {
      // poll passes over a negative descriptor, so a finished side drops out by becoming -1.
      pollfd watched[2] = {{writing ? input[1] : -1, POLLOUT, 0}, {errors[0], POLLIN, 0}};
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (writing && (watched[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
        const ssize_t put = ::write(input[1], message.data() + written, std::min<std::size_t>(message.size() - written, 65536));
        if (put > 0) written += static_cast<std::size_t>(put);
        if (put < 0 && errno != EINTR && errno != EAGAIN) writing = false;
        if (written == message.size()) writing = false;
        // Closing is how the command learns that the message is complete.
        if (!writing) ::close(input[1]);
      }
      if ((watched[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
        char buffer[4096];
        const ssize_t got = ::read(errors[0], buffer, sizeof buffer);
        // Past 64 KiB the output is still read but thrown away, so that a talkative command is not
        // held up by a full pipe.
        if (got > 0 && said.size() < 65536) said.append(buffer, static_cast<std::size_t>(got));
        if (got == 0 || (got < 0 && errno != EINTR)) {
          ::close(errors[0]);
          errors[0] = -1;
        }
      }
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, {}};
  // Without a line break find gives npos and substr takes all. Standard output shares the pipe, so
  // the line may come from there.
  const std::string first_line = said.substr(0, said.find('\n'));
  const std::string how = WIFEXITED(status) ? "it ended with status " + std::to_string(WEXITSTATUS(status))
                                            : "it was stopped by signal " + std::to_string(WTERMSIG(status));
  return {false, how + (first_line.empty() ? "" : ": " + first_line)};
}

}  // namespace lx::tools
