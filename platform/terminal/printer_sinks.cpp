#include "platform/terminal/printer_sinks.h"

#include <fcntl.h>
#include <signal.h>
#include <strings.h>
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

CommandPrinterSink::CommandPrinterSink(std::string command) : command_(std::move(command)) {}

CommandPrinterSink::~CommandPrinterSink() {
  // The rest of a run that stopped early is still handed on; its errors have
  // nowhere to go any more.
  try {
    flush();
  } catch (const RuntimeError&) {
  }
}

void CommandPrinterSink::line(std::string_view text) {
  page_ += cp437_to_utf8(text);
  page_ += '\n';
}

// An empty page is not sent: a print command refuses a job without data.
void CommandPrinterSink::form_feed() { flush(); }

void CommandPrinterSink::flush() {
  if (!page_.empty()) send_page();
}

void CommandPrinterSink::send_page() {
  const std::string page = std::move(page_);
  page_.clear();
  const std::string destination = "|" + command_;
  // The command's own output would land on the program's screen.
  const std::string shell_command = "{ " + command_ + "\n} >/dev/null 2>&1";
  std::FILE* pipe = ::popen(shell_command.c_str(), "we");
  if (pipe == nullptr) fail(destination, "cannot start the command", std::strerror(errno));
  int error = 0;
  const bool written = write_fully(::fileno(pipe), page, error);
  const int status = ::pclose(pipe);
  if (!written) fail(destination, "cannot write", std::strerror(error));
  if (status == -1) fail(destination, "the command failed", std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const std::string reason = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                                 : "ended by signal " + std::to_string(WTERMSIG(status));
    fail(destination, "the command failed", reason);
  }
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
