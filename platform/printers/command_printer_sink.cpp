#include "platform/printers/command_printer_sink.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "platform/printers/print_command.h"
#include "platform/printers/printer_destination.h"

namespace lx::terminal {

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
  const pid_t child = start_print_command(command_, ends[0]);
  const int error = errno;
  ::close(ends[0]);
  if (child < 0) {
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
  if (!takes_soon(pipe_)) before_waiting();
  int error = 0;
  if (write_fully(pipe_, cp437_to_utf8(text) + "\n", error)) return;
  int status = 0;
  if (::waitpid(process_, &status, 0) == process_) fail_ended(status);
  printer_failure("|" + command_, "cannot write", std::strerror(error));
}

void CommandPrinterSink::deliver() {
  if (pipe_ < 0) return;
  int waited_ms = 0;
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
    if (waited_ms >= kUnnoticedWaitMs) before_waiting();
    constexpr int kLookEveryMs = 10;
    const timespec pause{0, kLookEveryMs * 1'000'000};
    ::nanosleep(&pause, nullptr);
    waited_ms += kLookEveryMs;
  }
}

void CommandPrinterSink::end_page() {
  close_pipe();
  int status = 0;
  // The command has its page once it ends: a short while is waited for
  // without a word, a longer one with the screen shown.
  pid_t waited = ::waitpid(process_, &status, WNOHANG);
  for (int ms = 0; waited == 0 && ms < kUnnoticedWaitMs; ++ms) {
    const timespec pause{0, 1'000'000};
    ::nanosleep(&pause, nullptr);
    waited = ::waitpid(process_, &status, WNOHANG);
  }
  if (waited == 0) before_waiting();
  while (waited == 0 || (waited < 0 && errno == EINTR)) {
    waited = ::waitpid(process_, &status, 0);
  }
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
