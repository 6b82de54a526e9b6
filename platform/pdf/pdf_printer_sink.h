#pragma once
// The PDF printer: every printout of a run as one PDF, laid out as the
// office's dot-matrix printer put it on paper (see pdf_page_layout.h). A form
// feed starts a new page.
//
// The run's lines are kept and the PDF is drawn when the run ends (flush): the
// pitch is the run's own, 10 or compressed as its widest line needs, which is
// known only then, and a PDF cannot be read before it is finished anyway (its
// font goes in last). The file is written beside its name and renamed into
// place, so that its name never holds half a PDF; a run that printed no line
// makes none. A destination that cannot be written stops the program with an
// lx::RuntimeError as every printer does: a missing or read-only folder at the
// first line, a full disk when the PDF is written.

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "platform/pdf/pdf_font.h"
#include "platform/pdf/pdf_page_layout.h"
#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

class PdfPrinterSink : public PrinterSink {
 public:
  // One named file, replaced by each run that prints.
  static std::unique_ptr<PdfPrinterSink> to_file(std::filesystem::path file, PageSetup setup,
                                                 const std::string& program_name);
  // One new file per run under `directory`, named as the text printouts are.
  static std::unique_ptr<PdfPrinterSink> per_run(std::filesystem::path directory, const std::string& program_name,
                                                 const std::tm& start, PageSetup setup);
  // A run stopped by an error still gets its PDF, if it can be written.
  ~PdfPrinterSink() override;
  PdfPrinterSink(const PdfPrinterSink&) = delete;
  PdfPrinterSink& operator=(const PdfPrinterSink&) = delete;

  void line(std::string_view text) override;
  void form_feed() override;
  // The line's text, and its bar drawn over the room it leaves.
  void bar_line(const BarChartLine& bar) override;
  // Writes the PDF of everything the run printed so far (the end of the run).
  void flush() override;

  // The PDF written (empty before the first flush that had lines).
  const std::filesystem::path& file() const { return file_; }
  // The PDF written and its sheets.
  std::optional<PrintoutFile> printout() const override;

 private:
  PdfPrinterSink(std::filesystem::path file, std::filesystem::path directory, std::string program_name, std::tm start,
                 PageSetup setup);
  std::string destination() const;
  void check_destination_writable();
  std::filesystem::path part_file() const;
  std::filesystem::path install(const std::filesystem::path& part);

  std::filesystem::path named_file_;  // empty for one file per run
  std::filesystem::path directory_;
  std::string program_name_;
  std::tm start_;
  PageSetup setup_;
  PrinterFont font_;
  std::vector<PrintedPage> pages_{PrintedPage{}};  // the last one is being printed
  // Each bar with its page and line (from 0), placed on its sheet when the PDF is drawn.
  struct PageBar {
    std::size_t page;
    std::size_t line;
    BarChartLine bar;
  };
  std::vector<PageBar> bars_;
  int widest_ = 0;
  bool checked_ = false;
  bool unwritten_ = false;  // lines printed since the PDF was last written
  std::filesystem::path file_;
  int sheets_written_ = 0;
};

}  // namespace lx::terminal
