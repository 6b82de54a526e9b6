#include "platform/terminal/printer_sinks.h"

#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "platform/terminal/pdf_printer_sink.h"
#include "platform/terminal/printer_destination.h"

namespace lx::terminal {
namespace {

[[noreturn]] void fail(std::string_view destination, std::string_view what, std::string_view reason) {
  printer_failure(destination, what, reason);
}

std::string encoded(std::string_view text, bool utf8) { return utf8 ? cp437_to_utf8(text) : std::string(text); }

// write() with SIGPIPE held back, so that a reader that went away gives EPIPE
// instead of ending the program with the terminal still raw.
bool write_fully(int fd, std::string_view bytes, int& error) {
  sigset_t pipe_signal;
  sigset_t before;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      ok = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const timespec no_wait{};
  while (sigtimedwait(&pipe_signal, nullptr, &no_wait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return ok;
}

}  // namespace

// --- a file or a device ---

PathPrinterSink::PathPrinterSink(std::filesystem::path path, PrintEncoding encoding)
    : path_(std::move(path)), encoding_(encoding) {}

PathPrinterSink::~PathPrinterSink() {
  if (fd_ >= 0) ::close(fd_);
}

void PathPrinterSink::write(std::string_view bytes) {
  if (fd_ < 0) {
    const int flags = encoding_.utf8 ? (O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC) : (O_WRONLY | O_NOCTTY | O_CLOEXEC);
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) fail(path_.string(), "cannot open", std::strerror(errno));
  }
  int error = 0;
  if (!write_fully(fd_, bytes, error)) fail(path_.string(), "cannot write", std::strerror(error));
}

void PathPrinterSink::line(std::string_view text) {
  write(encoded(text, encoding_.utf8) + std::string(encoding_.line_end));
}

void PathPrinterSink::form_feed() { write(encoding_.form_feed); }

// --- a command ---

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
  if (::pipe2(ends, O_CLOEXEC) != 0) fail("|" + command_, "cannot start the command", std::strerror(errno));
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
    fail("|" + command_, "cannot start the command", std::strerror(error));
  }
  pipe_ = ends[1];
  process_ = child;
}

void CommandPrinterSink::fail_ended(int status) {
  ::close(pipe_);
  pipe_ = -1;
  process_ = 0;
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  fail("|" + command_, succeeded ? "the command ended before it took every line" : "the command failed",
       exit_reason(status));
}

void CommandPrinterSink::line(std::string_view text) {
  if (pipe_ < 0) start_page();
  int error = 0;
  if (write_fully(pipe_, cp437_to_utf8(text) + "\n", error)) return;
  int status = 0;
  if (::waitpid(process_, &status, 0) == process_) fail_ended(status);
  fail("|" + command_, "cannot write", std::strerror(error));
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
      ::close(pipe_);
      pipe_ = -1;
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
  ::close(pipe_);
  pipe_ = -1;
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(process_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  process_ = 0;
  if (waited < 0) fail("|" + command_, "the command failed", std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("|" + command_, "the command failed", exit_reason(status));
}

// An empty page is not sent: a print command refuses a job without data.
void CommandPrinterSink::form_feed() { flush(); }

void CommandPrinterSink::flush() {
  if (pipe_ >= 0) end_page();
}

// --- one file per run ---

SpoolPrinterSink::SpoolPrinterSink(std::filesystem::path directory, std::string program_name, std::tm start)
    : directory_(std::move(directory)), program_name_(std::move(program_name)), start_(start) {}

PathPrinterSink& SpoolPrinterSink::open() {
  if (sink_) return *sink_;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) fail(directory_.string(), "cannot create the folder", error.message());
  // Two runs started in the same second each get their own file.
  file_ = spool_file_name(directory_, program_name_, start_, 1, ".txt");
  for (int copy = 2; std::filesystem::exists(file_, error) && copy < 1000; ++copy) {
    file_ = spool_file_name(directory_, program_name_, start_, copy, ".txt");
  }
  sink_ = std::make_unique<PathPrinterSink>(file_, kTextFileEncoding);
  return *sink_;
}

void SpoolPrinterSink::line(std::string_view text) { open().line(text); }

void SpoolPrinterSink::form_feed() { open().form_feed(); }

namespace {

bool ends_with_pdf(const std::string& destination) {
  return destination.size() > 4 && ::strcasecmp(destination.c_str() + destination.size() - 4, ".pdf") == 0;
}

bool is_pdf_word(const std::string& destination) { return ::strcasecmp(destination.c_str(), "pdf") == 0; }

}  // namespace

bool is_pdf_per_run(const std::optional<std::string>& destination) { return destination && is_pdf_word(*destination); }

std::unique_ptr<PrinterSink> make_printer_sink(const std::optional<std::string>& destination,
                                               const std::filesystem::path& spool_directory,
                                               const std::string& program_name, const std::tm& start,
                                               const PageSettings& page_settings) {
  if (!destination || destination->empty()) {
    return std::make_unique<SpoolPrinterSink>(spool_directory, program_name, start);
  }
  if ((*destination)[0] == '|') return std::make_unique<CommandPrinterSink>(destination->substr(1));
  if (is_pdf_word(*destination)) {
    return PdfPrinterSink::per_run(spool_directory, program_name, start, page_setup_from(page_settings));
  }
  struct stat info {};
  const bool device = ::stat(destination->c_str(), &info) == 0 && S_ISCHR(info.st_mode);
  if (!device && ends_with_pdf(*destination)) {
    return PdfPrinterSink::to_file(*destination, page_setup_from(page_settings), program_name);
  }
  return std::make_unique<PathPrinterSink>(*destination, device ? kDeviceEncoding : kTextFileEncoding);
}

}  // namespace lx::terminal
