/*
 * Prints a run's lines to a text file that comes into being at the first line or form feed. Both
 * go through open(), which makes the folder and the file once and then returns the same sink.
 * Flushing and delivering pass on to that sink only if it exists, so a run that prints nothing
 * leaves no file.
 */
#include "platform/printers/spool_printer_sink.h"

#include <fcntl.h>

#include <optional>

#include "platform/office_files.h"
#include "platform/runtime_error.h"

#include "platform/printers/printer_destination.h"

namespace lx::terminal {

SpoolPrinterSink::SpoolPrinterSink(std::filesystem::path directory, std::string program_name, std::tm start)
    : directory_(std::move(directory)), program_name_(std::move(program_name)), start_(start) {}

PathPrinterSink& SpoolPrinterSink::open() {
  if (sink_) return *sink_;
  try {
    // The printouts' own folder: never a link to somewhere else.
    files::ensure_folder(directory_);
  } catch (const files::FileRefused& refused) {
    throw PrinterError(refused.what());
  } catch (const files::FileFailure& failed) {
    printer_failure(directory_.string(), "cannot create the folder", failed.what());
  }
  // Two runs started in the same second each get their own file, made new
  // (never through a link planted under the name).
  for (int copy = 1; copy < 1000; ++copy) {
    const std::filesystem::path name = spool_file_name(directory_, program_name_, start_, copy, ".txt");
    std::optional<int> made;
    try {
      made = files::try_make_new(name, O_APPEND);
    } catch (const files::FileRefused& refused) {
      throw PrinterError(refused.what());
    } catch (const files::FileFailure& failed) {
      printer_failure(name.string(), "cannot open", failed.what());
    }
    // Without a descriptor the loop goes on to the next copy number, up to 999. file_ is set only
    // here, so printout() names no file that was not made.
    if (made) {
      file_ = name;
      sink_ = std::make_unique<PathPrinterSink>(file_, kTextFileEncoding, *made);
      return *sink_;
    }
  }
  printer_failure(directory_.string(), "cannot open", "every name for this run's printout is taken");
}

void SpoolPrinterSink::line(std::string_view text) {
  open().line(text);
  // Set after the sink took the line: when it throws, the page count stays as it was.
  page_begun_ = true;
}

void SpoolPrinterSink::form_feed() {
  open().form_feed();
  ++form_feeds_;
  page_begun_ = false;
}

std::optional<PrintoutFile> SpoolPrinterSink::printout() const {
  if (file_.empty()) return std::nullopt;
  // A page without its form feed counts too: two form feeds and a further line give 2 + 1 = 3
  // pages.
  return PrintoutFile{file_, form_feeds_ + (page_begun_ ? 1 : 0)};
}

void SpoolPrinterSink::flush() {
  if (sink_) sink_->flush();
}

void SpoolPrinterSink::deliver() {
  if (sink_) sink_->deliver();
}

}  // namespace lx::terminal
