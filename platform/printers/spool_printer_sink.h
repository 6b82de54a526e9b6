#pragma once
// The default printer: one text file per program run under the printouts folder.

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/printers/path_printer_sink.h"

namespace lx::terminal {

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

}  // namespace lx::terminal
