#pragma once
// A printer that is a file or a device: code-page-437 bytes with CR LF for a
// character device, UTF-8 with LF for any other path (appended to).

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace lx::terminal {

struct PrintEncoding {
  bool utf8 = true;
  std::string_view line_end = "\n";
  std::string_view form_feed = "\f\n";
};
inline constexpr PrintEncoding kTextFileEncoding{true, "\n", "\f\n"};
inline constexpr PrintEncoding kDeviceEncoding{false, "\r\n", "\f"};

// The bytes a printed line (code-page-437, without its end) takes in `encoding`.
std::string encoded_line(std::string_view text, const PrintEncoding& encoding);

// Appends to a file or writes to a device, opened at the first output. An
// ordinary file in the text form holds each page until its form feed (a long
// one in pieces of whole lines), then writes it at once; flush, deliver and
// the end of the sink write what it holds. A device or a FIFO gets each line
// as it is printed.
class PathPrinterSink : public PrinterSink {
 public:
  PathPrinterSink(std::filesystem::path path, PrintEncoding encoding);
  // For a file already made and open as `descriptor`, which the sink closes.
  PathPrinterSink(std::filesystem::path path, PrintEncoding encoding, int descriptor);
  ~PathPrinterSink() override;
  PathPrinterSink(const PathPrinterSink&) = delete;
  PathPrinterSink& operator=(const PathPrinterSink&) = delete;

  void line(std::string_view text) override;
  void form_feed() override;
  void flush() override;
  void deliver() override;

 private:
  void open();
  void take(int descriptor);
  void put(std::string_view bytes, bool page_ends);
  void write_held();
  void write(std::string_view bytes);
  void take_back_part_written();
  std::filesystem::path path_;
  PrintEncoding encoding_;
  int fd_ = -1;
  bool holds_pages_ = false;  // an ordinary file in the text form
  off_t page_start_ = 0;      // where the page being written began
  bool pipe_like_ = false;    // a FIFO or a socket: a reader can go away
  std::string held_;          // the page so far, encoded
  std::string encoded_;       // the line being put; its room kept from line to line
};

}  // namespace lx::terminal
