#pragma once
// Where printed lines go on the real host, chosen by $LX_PRINTER:
//   a character device  code-page-437 bytes, CR LF line ends, form feed byte 12
//   any other path      appended as UTF-8, LF line ends, a form feed as "\f" on its own line;
//                       an ordinary file gets each page in one write, at its form feed
//   "|command"          each page (up to its form feed) and the rest at the end
//                       piped to the command through sh, as UTF-8
//   a path ending .pdf  a PDF of the run's printout (pdf_printer_sink.h),
//                       replaced by each run that prints
//   "pdf"               one PDF per printout under <program directory>/print/
//   unset or empty      one text file per run under <program directory>/print/,
//                       named after the program and its start time, created
//                       only when the first line is printed.
// The PDF's paper and shift come from the page settings (pdf_page_setup.h);
// so does its print command: LX_PDF_COMMAND alone makes the printer the PDF
// printer (one PDF per printout under print/, each handed to the command),
// and with a text destination in LX_PRINTER stops the program with a message.
// A destination that cannot be opened or written stops the program with an
// lx::RuntimeError naming it and the reason.

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/terminal/pdf_page_setup.h"
#include "platform/terminal/pipe_signal_hold.h"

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
  ~PathPrinterSink() override;
  PathPrinterSink(const PathPrinterSink&) = delete;
  PathPrinterSink& operator=(const PathPrinterSink&) = delete;

  void line(std::string_view text) override;
  void form_feed() override;
  void flush() override;
  void deliver() override;

 private:
  void open();
  void put(std::string_view bytes, bool page_ends);
  void write_held();
  void write(std::string_view bytes);
  std::filesystem::path path_;
  PrintEncoding encoding_;
  int fd_ = -1;
  bool holds_pages_ = false;  // an ordinary file in the text form
  bool pipe_like_ = false;    // a FIFO or a socket: a reader can go away
  std::string held_;          // the page so far, encoded
  std::string encoded_;       // the line being put; its room kept from line to line
};

// Pipes each page to a shell command.
class CommandPrinterSink : public PrinterSink {
 public:
  explicit CommandPrinterSink(std::string command);
  ~CommandPrinterSink() override;
  CommandPrinterSink(const CommandPrinterSink&) = delete;
  CommandPrinterSink& operator=(const CommandPrinterSink&) = delete;

  void line(std::string_view text) override;
  void form_feed() override;
  void flush() override;
  // Waits until the command has read every line written to it; a command
  // that ended before (or failed) fails here, at the line it did not take.
  void deliver() override;

 private:
  // Each page is one run of the command, started at the page's first line.
  void start_page();
  void end_page();
  void close_pipe();
  [[noreturn]] void fail_ended(int status);
  std::string command_;
  int pipe_ = -1;    // the command's standard input while a page is open
  int process_ = 0;  // the shell that runs the command
  // SIGPIPE held back while the page's pipe is open: a command that ends
  // early makes the line's write fail instead of ending the program.
  std::optional<PipeSignalHold> pipe_signal_held_;
};

// One new text file per run, made when the first line is printed.
class SpoolPrinterSink : public PrinterSink {
 public:
  SpoolPrinterSink(std::filesystem::path directory, std::string program_name, std::tm start);

  void line(std::string_view text) override;
  void form_feed() override;
  void flush() override;
  void deliver() override;
  // The file printed to so far (empty before the first line).
  const std::filesystem::path& file() const { return file_; }
  std::optional<PrintoutFile> printout() const override;

 private:
  PathPrinterSink& open();
  std::filesystem::path directory_;
  std::string program_name_;
  std::tm start_;
  std::filesystem::path file_;
  int form_feeds_ = 0;
  bool page_begun_ = false;  // a line printed since the last form feed
  std::unique_ptr<PathPrinterSink> sink_;
};

// The sink for a destination as $LX_PRINTER gives it.
std::unique_ptr<PrinterSink> make_printer_sink(const std::optional<std::string>& destination,
                                               const std::filesystem::path& spool_directory,
                                               const std::string& program_name, const std::tm& start,
                                               const PageSettings& page_settings = {});
// The destination asks for one PDF per run under the printouts folder.
bool is_pdf_per_run(const std::optional<std::string>& destination);

}  // namespace lx::terminal
