#pragma once
// The PDF printer: each printout of a run as a PDF of its own, laid out as
// the office's dot-matrix printer put it on paper (see pdf_page_layout.h),
// at the pitch its announced columns take. A form feed starts a new sheet.
//
// Each sheet is drawn when it is full or ejected, so a long run costs what
// the sheet being printed costs; the file is made at the first sheet (beside
// its name, then renamed into place once it holds that sheet, so that its
// name never holds less than a PDF) and is a whole PDF after every sheet. The
// end of the run (flush) draws the sheet being printed as it stands. A run
// stopped by a kill, a full disk or a file-size limit leaves the sheets drawn
// before it; the last two stop the program with an lx::RuntimeError as every
// printer failure does, as does a missing or read-only folder at the first
// line. A printout that printed no line makes no file.
//
// With a print command (LX_PDF_COMMAND), each finished PDF is handed to it
// on its standard input: at the start of the next printout and at the end
// of the run; a command that fails is a printer failure.

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/pdf/pdf_document.h"
#include "platform/pdf/pdf_font.h"
#include "platform/pdf/pdf_page_setup.h"

namespace lx::terminal {

class PdfPrinterSink : public PrinterSink {
 public:
  // One named file: each run that prints replaces it; a second printout of
  // the run goes to "<name>-2.pdf", and so on.
  static std::unique_ptr<PdfPrinterSink> to_file(std::filesystem::path file, PageSetup setup,
                                                 const std::string& program_name,
                                                 std::optional<std::string> command = std::nullopt);
  // One new file per printout under `directory`, named as the text printouts are.
  static std::unique_ptr<PdfPrinterSink> per_run(std::filesystem::path directory, const std::string& program_name,
                                                 const std::tm& start, PageSetup setup,
                                                 std::optional<std::string> command = std::nullopt);
  // A run stopped by an error still gets the sheet it was printing, if it can be written.
  ~PdfPrinterSink() override;
  PdfPrinterSink(const PdfPrinterSink&) = delete;
  PdfPrinterSink& operator=(const PdfPrinterSink&) = delete;

  void begin_printout(const PrintoutKind& kind) override;
  void line(std::string_view text) override;
  void form_feed() override;
  // The line's text, and its bar drawn over the room it leaves.
  void bar_line(const BarChartLine& bar) override;
  // Draws the sheet being printed and hands the printout to the command (the end of the run).
  void flush() override;

  // The PDF being written or last written (empty before the first sheet).
  const std::filesystem::path& file() const { return file_; }
  // That PDF and its sheets.
  std::optional<PrintoutFile> printout() const override;

 private:
  PdfPrinterSink(std::filesystem::path file, std::filesystem::path directory, std::string program_name, std::tm start,
                 PageSetup setup, std::optional<std::string> command);
  std::string destination() const;
  void check_destination_writable();
  std::filesystem::path file_name(int copy) const;
  void draw_sheet(bool again);
  void eject_sheet();
  void open_document();
  void install(const std::filesystem::path& part);
  void end_printout();
  void hand_to_command();
  [[noreturn]] void fail_sheet(const std::string& reason);

  std::filesystem::path named_file_;  // empty for one file per printout
  std::filesystem::path directory_;
  std::string program_name_;
  std::tm start_;
  PageSetup setup_;
  std::optional<std::string> command_;
  PrinterFont font_;
  PrintoutKind kind_;
  int printouts_ = 0;  // the files made so far, this run

  Sheet sheet_;                // the sheet being printed
  bool sheet_drawn_ = false;   // drawn before it was full (at a flush)
  int blank_sheets_ = 0;       // ejected with nothing on them, drawn before the next line
  bool checked_ = false;
  bool failed_ = false;        // a sheet could not be written: the printout ends there

  int fd_ = -1;
  std::unique_ptr<PdfDocument> document_;
  int last_pages_ = 0;         // of the printout before, once it has ended
  bool handed_ = true;         // the command has the printout as it stands
  std::filesystem::path file_;
};

}  // namespace lx::terminal
