#pragma once
// The posting program run on a host that answers its questions from a list
// of keys, the sheets printed to a file: the posting benchmarks' run.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/support/timing.h"
#include "platform/host.h"
#include "platform/pdf/pdf_printer_sink.h"
#include "platform/printers/path_printer_sink.h"
#include "posting/program.h"

namespace lx::bench {

// Keys from a list, a clock that only moves when asked, the printer to a file.
class BenchHost : public lx::Host {
 public:
  BenchHost(std::filesystem::path home, std::unique_ptr<lx::PrinterSink> printer)
      : Host(std::move(printer)), home_(std::move(home)) {}
  void key(std::string k) { keys_.push_back(std::move(k)); }
  std::string inkey() override {
    if (keys_.empty()) throw std::runtime_error("the posting waits for a key the benchmark did not script");
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
  }
  lx::ClockReading clock() override { return {}; }
  void pause(double) override {}
  void tone(double, double) override {}
  std::filesystem::path program_directory() override { return home_; }
  std::optional<std::string> setting(std::string_view name) override {
    if (name == "LX_DRIVE_C") return (home_ / "C").string();
    return std::nullopt;
  }

 private:
  std::filesystem::path home_;
  std::deque<std::string> keys_;
};

// The sheets to a text file, or to a PDF for a printout named *.pdf.
inline std::unique_ptr<lx::PrinterSink> printer_for(const std::filesystem::path& printout) {
  if (printout.extension() == ".pdf") return lx::terminal::PdfPrinterSink::to_file(printout, {}, "LXPOST");
  return std::make_unique<lx::terminal::PathPrinterSink>(printout, lx::terminal::kTextFileEncoding);
}

// Posts the batch waiting in the office in `home`, each of its `clients`
// on a sheet with room for its block; returns the seconds the printer took
// at the end of the run (the PDF's drawing).
inline double run_scripted_posting(const std::filesystem::path& home, const std::filesystem::path& printout, int clients) {
  BenchHost host(home, printer_for(printout));
  host.key(std::string(1, '\0') + static_cast<char>(77));  // Continue at the first warning
  host.key("\r");
  host.key(" ");  // the printer is ready
  for (int i = 0; i < clients; ++i) {
    host.key("\r");  // the automatic starting line
    host.key("\r");  // print
  }
  host.key("\r");  // the final warning
  try {
    lx::posting::run(host);
  } catch (const lx::ProgramExit&) {
  }
  const Clock::time_point end = Clock::now();
  host.printer().flush();
  return lx::bench::seconds_since(end);
}

}  // namespace lx::bench
