#pragma once
// A printer that is a shell command ("|command" in $LX_PRINTER).

#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/printers/pipe_signal_hold.h"

namespace lx::terminal {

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

}  // namespace lx::terminal
