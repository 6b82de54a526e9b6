/*
 * Carries printed lines to a file or device, to a shell command started once per page, or to a new
 * text file per run, and picks one of these or a PDF sink from the settings. Each sink opens its
 * target only at the first output, so a run that prints nothing leaves no file and starts no
 * command. The spool sink passes its output through a path sink, which encodes each line and
 * either writes it or holds it until the page ends. Errors leave as exceptions, except in the
 * destructors, which swallow RuntimeError.
 */
#include "platform/terminal/printer_sinks.h"

#include <fcntl.h>
#include <strings.h>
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
#include "platform/terminal/pipe_signal_hold.h"
#include "platform/terminal/print_command.h"
#include "platform/terminal/printer_destination.h"

namespace lx::terminal {
namespace {

[[noreturn]] void fail(std::string_view destination, std::string_view what, std::string_view reason) {
  printer_failure(destination, what, reason);
}

// Writes all of `bytes`; false with the errno when the destination refuses.
// A destination that can raise SIGPIPE is written under a PipeSignalHold.
bool write_fully(int fd, std::string_view bytes, int& error) {
  // A write may take only part of the bytes: if 60 of 100 go out, the next round offers the
  // remaining 40. Empty input succeeds without a system call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A result of 0 sets no errno, so EIO stands in for it.
      error = written < 0 ? errno : EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A page longer than this goes out in pieces of whole lines, so what is held
// stays small whatever a program prints without a form feed.
constexpr std::size_t kHeldBytesLimit = 64 * 1024;

}  // namespace

// --- a file or a device ---

PathPrinterSink::PathPrinterSink(std::filesystem::path path, PrintEncoding encoding)
    : path_(std::move(path)), encoding_(encoding) {}

PathPrinterSink::~PathPrinterSink() {
  // What a run that stopped early printed is still handed on; its errors
  // have nowhere to go any more.
  try {
    // put() opens the descriptor before it holds anything, so held bytes imply an open file here.
    // The catch keeps the error from leaving the destructor, which would end the program.
    write_held();
  } catch (const RuntimeError&) {
  }
  if (fd_ >= 0) ::close(fd_);
}

void PathPrinterSink::open() {
  // The text form creates a missing file and adds at its end; the device form never creates one,
  // so a mistyped device name fails. O_NOCTTY keeps a terminal device from becoming the
  // controlling terminal.
  const int flags = encoding_.utf8 ? (O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC) : (O_WRONLY | O_NOCTTY | O_CLOEXEC);
  fd_ = ::open(path_.c_str(), flags, 0644);
  if (fd_ < 0) fail(path_.string(), "cannot open", std::strerror(errno));
  struct stat info {};
  if (::fstat(fd_, &info) == 0) {
    holds_pages_ = encoding_.utf8 && S_ISREG(info.st_mode);
    pipe_like_ = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
  }
}

void PathPrinterSink::write(std::string_view bytes) {
  int error = 0;
  bool written = false;
  if (pipe_like_) {
    // The hold lasts just for this write. The error number is already copied out by write_fully,
    // so ending the hold cannot change what is reported.
    const PipeSignalHold hold;
    written = write_fully(fd_, bytes, error);
  } else {
    written = write_fully(fd_, bytes, error);
  }
  if (!written) fail(path_.string(), "cannot write", std::strerror(error));
}

void PathPrinterSink::put(std::string_view bytes, bool page_ends) {
  if (fd_ < 0) open();
  if (!holds_pages_) {
    write(bytes);
    return;
  }
  held_ += bytes;
  // The size is checked after a whole line is added, so no line is split: 65,500 bytes held plus a
  // line of 81 make 65,581, over the limit of 65,536, and all of it goes out.
  if (page_ends || held_.size() >= kHeldBytesLimit) write_held();
}

void PathPrinterSink::write_held() {
  if (held_.empty()) return;
  // Gone from the sink before it is written: a write that fails is not tried again at the end.
  const std::string bytes = std::move(held_);
  // A moved-from string has no guaranteed contents, so it is emptied explicitly.
  held_.clear();
  write(bytes);
}

namespace {

void append_encoded_line(std::string& out, std::string_view text, const PrintEncoding& encoding) {
  if (encoding.utf8) {
    append_cp437_as_utf8(out, text);
  } else {
    out.append(text);
  }
  out.append(encoding.line_end);
}

}  // namespace

std::string encoded_line(std::string_view text, const PrintEncoding& encoding) {
  std::string line;
  append_encoded_line(line, text, encoding);
  return line;
}

void PathPrinterSink::line(std::string_view text) {
  encoded_.clear();
  append_encoded_line(encoded_, text, encoding_);
  put(encoded_, false);
}

void PathPrinterSink::form_feed() { put(encoding_.form_feed, true); }

void PathPrinterSink::flush() { write_held(); }

void PathPrinterSink::deliver() { write_held(); }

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

void CommandPrinterSink::start_page() {
  int ends[2];
  // Close-on-exec keeps the write end out of programs started later; a copy left open there would
  // keep the command from seeing the end of its input.
  if (::pipe2(ends, O_CLOEXEC) != 0) fail("|" + command_, "cannot start the command", std::strerror(errno));
  const pid_t child = start_print_command(command_, ends[0]);
  // Saved at once, because the close that follows may overwrite errno.
  const int error = errno;
  ::close(ends[0]);
  if (child < 0) {
    ::close(ends[1]);
    fail("|" + command_, "cannot start the command", std::strerror(error));
  }
  // Set only once the command runs, so after a failed start pipe_ is still -1 and no page counts
  // as open.
  pipe_ = ends[1];
  process_ = child;
  pipe_signal_held_.emplace();
}

void CommandPrinterSink::close_pipe() {
  ::close(pipe_);
  pipe_ = -1;
  pipe_signal_held_.reset();
}

// Expects `status` from a wait that already collected the process. The members are reset before
// the throw, so the destructor's flush finds no open page and does not wait for it again.
void CommandPrinterSink::fail_ended(int status) {
  close_pipe();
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
  // The exit status says more than the write's errno, so it is reported first; errno is the
  // fallback when the status cannot be had.
  if (::waitpid(process_, &status, 0) == process_) fail_ended(status);
  fail("|" + command_, "cannot write", std::strerror(error));
}

void CommandPrinterSink::deliver() {
  if (pipe_ < 0) return;
  for (;;) {
    int status = 0;
    // Asked before the unread bytes are counted: in the other order the command could read the
    // last bytes and exit in between, and a finished page would look like a failure.
    const pid_t ended = ::waitpid(process_, &status, WNOHANG);
    int unread = 0;
    const bool counted = ::ioctl(pipe_, FIONREAD, &unread) == 0;
    if (counted && unread == 0) {
      // Everything is read and the command still runs, so the page stays open for further lines.
      if (ended != process_) return;
      // Read to the last byte and ended: told when it failed, else its page is done.
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail_ended(status);
      // Closing here makes the next line start a new run of the command.
      close_pipe();
      process_ = 0;
      return;
    }
    // Bytes are left that the ended command did not read, so this fails even with exit status 0.
    if (ended == process_) fail_ended(status);
    if (!counted) return;  // nothing to ask: the command has it as far as can be known
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

void CommandPrinterSink::end_page() {
  // The pipe closes before the wait: a command that reads to the end of its input would otherwise
  // never finish.
  close_pipe();
  const int status = wait_for_print_command(process_);
  process_ = 0;
  if (status < 0) fail("|" + command_, "the command failed", std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("|" + command_, "the command failed", exit_reason(status));
}

// An empty page is not sent: a print command refuses a job without data.
void CommandPrinterSink::form_feed() { flush(); }

// Flushing in mid-page splits it: two lines, a flush and a third line make two runs of the
// command.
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

void SpoolPrinterSink::line(std::string_view text) {
  // The page counts as begun only after the line was accepted; one that throws changes no count.
  open().line(text);
  page_begun_ = true;
}

void SpoolPrinterSink::form_feed() {
  open().form_feed();
  ++form_feeds_;
  page_begun_ = false;
}

std::optional<PrintoutFile> SpoolPrinterSink::printout() const {
  if (file_.empty()) return std::nullopt;
  // Lines after the last form feed count as one more page: a line, a form feed and a line give 1 +
  // 1 = 2, while ending on the form feed gives 1.
  return PrintoutFile{file_, form_feeds_ + (page_begun_ ? 1 : 0)};
}

void SpoolPrinterSink::flush() {
  if (sink_) sink_->flush();
}

void SpoolPrinterSink::deliver() {
  if (sink_) sink_->deliver();
}

namespace {

bool ends_with_pdf(const std::string& destination) {
  // The length test keeps the subtraction in range and asks for a name before the ending: "a.PDF"
  // passes, ".pdf" alone does not.
  return destination.size() > 4 && ::strcasecmp(destination.c_str() + destination.size() - 4, ".pdf") == 0;
}

bool is_pdf_word(const std::string& destination) { return ::strcasecmp(destination.c_str(), "pdf") == 0; }

}  // namespace

bool is_pdf_per_run(const std::optional<std::string>& destination) { return destination && is_pdf_word(*destination); }

std::unique_ptr<PrinterSink> make_printer_sink(const std::optional<std::string>& destination,
                                               const std::filesystem::path& spool_directory,
                                               const std::string& program_name, const std::tm& start,
                                               const PageSettings& page_settings) {
  const std::optional<std::string> command =
      page_settings.command && !page_settings.command->empty() ? page_settings.command : std::nullopt;
  const bool unset = !destination || destination->empty();
  // `unset` is tested first, so the destination is dereferenced only when it holds text.
  if (command && (unset || is_pdf_word(*destination))) {
    return PdfPrinterSink::per_run(spool_directory, program_name, start, page_setup_from(page_settings), command);
  }
  if (unset) return std::make_unique<SpoolPrinterSink>(spool_directory, program_name, start);
  struct stat info {};
  const bool device = ::stat(destination->c_str(), &info) == 0 && S_ISCHR(info.st_mode);
  // A character device or a "|" command stays what it is even when its text ends in .pdf, as in
  // "|cat > out.pdf".
  const bool pdf_file = !device && (*destination)[0] != '|' && ends_with_pdf(*destination);
  if (command && !pdf_file) {
    throw RuntimeError("Printer settings LX_PDF_COMMAND and LX_PRINTER=\"" + *destination +
                       "\" disagree: the command takes PDFs, LX_PRINTER names a text printer (unset it, or set it "
                       "to pdf or a file ending in .pdf)");
  }
  if ((*destination)[0] == '|') return std::make_unique<CommandPrinterSink>(destination->substr(1));
  if (is_pdf_word(*destination)) {
    return PdfPrinterSink::per_run(spool_directory, program_name, start, page_setup_from(page_settings));
  }
  if (pdf_file) return PdfPrinterSink::to_file(*destination, page_setup_from(page_settings), program_name, command);
  return std::make_unique<PathPrinterSink>(*destination, device ? kDeviceEncoding : kTextFileEncoding);
}

}  // namespace lx::terminal
