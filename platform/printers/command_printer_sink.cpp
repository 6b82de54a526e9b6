#include "platform/printers/command_printer_sink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "platform/printers/printer_destination.h"

namespace lx::terminal {

namespace {

std::string exit_reason(int status) {
  return WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                           : "ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

CommandPrinterSink::CommandPrinterSink(std::string command) : command_(std::move(command)) {}

CommandPrinterSink::~CommandPrinterSink() {
  // The rest of a run that stopped early is still handed on; its errors have
  // nowhere to go any more.
  try {
    flush();
  } catch (const RuntimeError&) {
  }
}

void CommandPrinterSink::start_page() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) printer_failure("|" + command_, "cannot start the command", std::strerror(errno));
  // The command's own output would land on the program's screen.
  const std::string shell_command = "{ " + command_ + "\n} >/dev/null 2>&1";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  const char* argv[] = {"sh", "-c", shell_command.c_str(), nullptr};
  pid_t child = 0;
  const int error =
      ::posix_spawn(&child, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), ::environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (error != 0) {
    ::close(ends[1]);
    printer_failure("|" + command_, "cannot start the command", std::strerror(error));
  }
  pipe_ = ends[1];
  process_ = child;
  pipe_signal_held_.emplace();
}

void CommandPrinterSink::close_pipe() {
  ::close(pipe_);
  pipe_ = -1;
  pipe_signal_held_.reset();
}

void CommandPrinterSink::fail_ended(int status) {
  close_pipe();
  process_ = 0;
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  printer_failure("|" + command_, succeeded ? "the command ended before it took every line" : "the command failed",
       exit_reason(status));
}

void CommandPrinterSink::line(std::string_view text) {
  if (pipe_ < 0) start_page();
  int error = 0;
  if (write_fully(pipe_, cp437_to_utf8(text) + "\n", error)) return;
  int status = 0;
  if (::waitpid(process_, &status, 0) == process_) fail_ended(status);
  printer_failure("|" + command_, "cannot write", std::strerror(error));
}

void CommandPrinterSink::deliver() {
  if (pipe_ < 0) return;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(process_, &status, WNOHANG);
    int unread = 0;
    const bool counted = ::ioctl(pipe_, FIONREAD, &unread) == 0;
    if (counted && unread == 0) {
      if (ended != process_) return;
      // Read to the last byte and ended: told when it failed, else its page is done.
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail_ended(status);
      close_pipe();
      process_ = 0;
      return;
    }
    if (ended == process_) fail_ended(status);
    if (!counted) return;  // nothing to ask: the command has it as far as can be known
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

void CommandPrinterSink::end_page() {
  close_pipe();
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(process_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  process_ = 0;
  if (waited < 0) printer_failure("|" + command_, "the command failed", std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) printer_failure("|" + command_, "the command failed", exit_reason(status));
}

// An empty page is not sent: a print command refuses a job without data.
void CommandPrinterSink::form_feed() { flush(); }

void CommandPrinterSink::flush() {
  if (pipe_ >= 0) end_page();
}

}  // namespace lx::terminal
