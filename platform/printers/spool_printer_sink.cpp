#include "platform/printers/spool_printer_sink.h"

#include <system_error>

#include "platform/runtime_error.h"

#include "platform/printers/printer_destination.h"

namespace lx::terminal {

SpoolPrinterSink::SpoolPrinterSink(std::filesystem::path directory, std::string program_name, std::tm start)
    : directory_(std::move(directory)), program_name_(std::move(program_name)), start_(start) {}

PathPrinterSink& SpoolPrinterSink::open() {
  if (sink_) return *sink_;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) printer_failure(directory_.string(), "cannot create the folder", error.message());
  // Two runs started in the same second each get their own file.
  file_ = spool_file_name(directory_, program_name_, start_, 1, ".txt");
  for (int copy = 2; std::filesystem::exists(file_, error) && copy < 1000; ++copy) {
    file_ = spool_file_name(directory_, program_name_, start_, copy, ".txt");
  }
  sink_ = std::make_unique<PathPrinterSink>(file_, kTextFileEncoding);
  return *sink_;
}

void SpoolPrinterSink::line(std::string_view text) {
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
  return PrintoutFile{file_, form_feeds_ + (page_begun_ ? 1 : 0)};
}

void SpoolPrinterSink::flush() {
  if (sink_) sink_->flush();
}

void SpoolPrinterSink::deliver() {
  if (sink_) sink_->deliver();
}

}  // namespace lx::terminal
