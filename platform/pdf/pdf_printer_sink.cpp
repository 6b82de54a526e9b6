#include "platform/pdf/pdf_printer_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "platform/pdf/pdf_document.h"
#include "platform/printers/printer_destination.h"

namespace lx::terminal {
namespace {

constexpr int kMostCopies = 1000;

std::filesystem::path folder_of(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Hidden beside the PDF's name, and of this process alone.
std::filesystem::path part_file_beside(const std::filesystem::path& file) {
  return folder_of(file) / ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".part");
}

// The part file made anew: one this process left is taken away first (a
// link planted under its name only removed, never written through).
int make_part(const std::filesystem::path& part) {
  ::unlink(part.c_str());
  return files::make_new(part);
}

}  // namespace

std::unique_ptr<PdfPrinterSink> PdfPrinterSink::to_file(std::filesystem::path file, PageSetup setup,
                                                        const std::string& program_name) {
  return std::unique_ptr<PdfPrinterSink>(new PdfPrinterSink(std::move(file), {}, program_name, {}, setup));
}

std::unique_ptr<PdfPrinterSink> PdfPrinterSink::per_run(std::filesystem::path directory,
                                                        const std::string& program_name, const std::tm& start,
                                                        PageSetup setup) {
  return std::unique_ptr<PdfPrinterSink>(new PdfPrinterSink({}, std::move(directory), program_name, start, setup));
}

PdfPrinterSink::PdfPrinterSink(std::filesystem::path file, std::filesystem::path directory, std::string program_name,
                               std::tm start, PageSetup setup)
    : named_file_(std::move(file)),
      directory_(std::move(directory)),
      program_name_(std::move(program_name)),
      start_(start),
      setup_(setup),
      font_(named_file_.empty() ? directory_.string() : named_file_.string()) {}

PdfPrinterSink::~PdfPrinterSink() {
  try {
    flush();
  } catch (const RuntimeError&) {
  }
}

std::string PdfPrinterSink::destination() const {
  return named_file_.empty() ? directory_.string() : named_file_.string();
}

// At the first line, as a text printer finds out when it opens its file: the
// part file is made and taken away again.
void PdfPrinterSink::check_destination_writable() {
  if (checked_) return;
  checked_ = true;
  const std::filesystem::path part = part_file();
  try {
    if (named_file_.empty()) files::ensure_folder(directory_);
    ::close(make_part(part));
  } catch (const files::FileRefused& refused) {
    throw PrinterError(refused.what());
  } catch (const files::FileFailure& failed) {
    printer_failure(destination(), named_file_.empty() && failed.path() == directory_ ? "cannot create the folder"
                                                                                      : "cannot open",
                    files::failure_reason(failed.error_number()));
  }
  ::unlink(part.c_str());
}

std::filesystem::path PdfPrinterSink::part_file() const {
  return part_file_beside(named_file_.empty() ? spool_file_name(directory_, program_name_, start_, 1, ".pdf")
                                              : named_file_);
}

void PdfPrinterSink::line(std::string_view text) {
  check_destination_writable();
  pages_.back().emplace_back(text);
  widest_ = std::max(widest_, static_cast<int>(text.size()));
  unwritten_ = true;
}

void PdfPrinterSink::form_feed() { pages_.emplace_back(); }

void PdfPrinterSink::bar_line(const BarChartLine& bar) {
  line(bar.text);
  bars_.push_back({pages_.size() - 1, pages_.back().size() - 1, bar});
}

// The part file takes the PDF's name: a named file is replaced; a run's own
// file takes the first free name (no other run's PDF is ever written over).
std::filesystem::path PdfPrinterSink::install(const std::filesystem::path& part) {
  if (!named_file_.empty() || !file_.empty()) {
    const std::filesystem::path target = named_file_.empty() ? file_ : named_file_;
    if (std::rename(part.c_str(), target.c_str()) != 0) return {};
    return target;
  }
  for (int copy = 1; copy < kMostCopies; ++copy) {
    const std::filesystem::path target = spool_file_name(directory_, program_name_, start_, copy, ".pdf");
    if (::renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

std::optional<PrintoutFile> PdfPrinterSink::printout() const {
  if (file_.empty()) return std::nullopt;
  return PrintoutFile{file_, sheets_written_};
}

void PdfPrinterSink::flush() {
  if (!unwritten_) return;
  unwritten_ = false;
  std::vector<PrintedPage> sheets = sheets_of(pages_, lines_per_sheet(setup_.paper));
  if (pages_.back().empty()) sheets.pop_back();  // nothing was printed after the last form feed

  const std::filesystem::path part = part_file();
  int fd = -1;
  try {
    fd = make_part(part);
  } catch (const files::FileRefused& refused) {
    throw PrinterError(refused.what());
  } catch (const files::FileFailure& failed) {
    printer_failure(destination(), "cannot open", files::failure_reason(failed.error_number()));
  }
  PdfDocument document{sheets, setup_, pitch_for(widest_), program_name_ + " printout"};
  for (const PageBar& placed : bars_) {
    document.bars.push_back({sheet_line_of(pages_, placed.page, placed.line, lines_per_sheet(setup_.paper)),
                             placed.bar.bar_column, placed.bar.bar_columns, placed.bar.share});
  }
  std::optional<std::string> failed = write_pdf(fd, document, font_);
  if (!failed && ::fsync(fd) != 0) failed = std::strerror(errno);
  if (::close(fd) != 0 && !failed) failed = std::strerror(errno);
  if (!failed) {
    const std::filesystem::path installed = install(part);
    if (!installed.empty()) {
      file_ = installed;
      sheets_written_ = static_cast<int>(sheets.size());
      return;
    }
    failed = std::strerror(errno);
  }
  ::unlink(part.c_str());
  printer_failure(destination(), "cannot write", *failed);
}

}  // namespace lx::terminal
