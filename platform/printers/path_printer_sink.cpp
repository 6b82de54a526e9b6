#include "platform/printers/path_printer_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "platform/printers/pipe_signal_hold.h"
#include "platform/printers/printer_destination.h"

namespace lx::terminal {
namespace {

// A page longer than this goes out in pieces of whole lines, so what is held
// stays small whatever a program prints without a form feed.
constexpr std::size_t kHeldBytesLimit = 64 * 1024;

}  // namespace

PathPrinterSink::PathPrinterSink(std::filesystem::path path, PrintEncoding encoding)
    : path_(std::move(path)), encoding_(encoding) {}

PathPrinterSink::PathPrinterSink(std::filesystem::path path, PrintEncoding encoding, int descriptor)
    : path_(std::move(path)), encoding_(encoding) {
  take(descriptor);
}

PathPrinterSink::~PathPrinterSink() {
  // What a run that stopped early printed is still handed on; its errors
  // have nowhere to go any more.
  try {
    write_held();
  } catch (const RuntimeError&) {
  }
  if (fd_ >= 0) ::close(fd_);
}

void PathPrinterSink::open() {
  const int flags = encoding_.utf8 ? (O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC) : (O_WRONLY | O_NOCTTY | O_CLOEXEC);
  const int fd = ::open(path_.c_str(), flags, 0644);
  if (fd < 0) printer_failure(path_.string(), "cannot open", std::strerror(errno));
  take(fd);
}

void PathPrinterSink::take(int descriptor) {
  fd_ = descriptor;
  struct stat info {};
  if (::fstat(fd_, &info) == 0) {
    holds_pages_ = encoding_.utf8 && S_ISREG(info.st_mode);
    pipe_like_ = S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
  }
}

void PathPrinterSink::write(std::string_view bytes) {
  int error = 0;
  bool written = false;
  // A file takes what is written at once; a device or a pipe may keep the program waiting.
  if (!holds_pages_ && !takes_soon(fd_)) before_waiting();
  if (holds_pages_) page_start_ = ::lseek(fd_, 0, SEEK_END);
  if (pipe_like_) {
    const PipeSignalHold hold;
    written = write_fully(fd_, bytes, error);
  } else {
    written = write_fully(fd_, bytes, error);
  }
  if (!written) {
    take_back_part_written();
    printer_failure(path_.string(), "cannot write", std::strerror(error));
  }
}

// A page the file took only part of (a full disk, the file-size limit) is
// cut off again, so the file ends with the last whole page; unless another
// program has appended since, whose pages stay.
void PathPrinterSink::take_back_part_written() {
  if (!holds_pages_) return;
  const off_t reached = ::lseek(fd_, 0, SEEK_CUR);
  struct stat info {};
  if (reached < 0 || ::fstat(fd_, &info) != 0 || info.st_size != reached || reached < page_start_) return;
  (void)!::ftruncate(fd_, page_start_);  // a file that cannot be cut keeps the part, as before
}

void PathPrinterSink::put(std::string_view bytes, bool page_ends) {
  if (fd_ < 0) open();
  if (!holds_pages_) {
    write(bytes);
    return;
  }
  held_ += bytes;
  if (page_ends || held_.size() >= kHeldBytesLimit) write_held();
}

void PathPrinterSink::write_held() {
  if (held_.empty()) return;
  // Gone from the sink before it is written: a write that fails is not tried again at the end.
  const std::string bytes = std::move(held_);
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

}  // namespace lx::terminal
