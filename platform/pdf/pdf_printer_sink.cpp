#include "platform/pdf/pdf_printer_sink.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "platform/printers/print_command.h"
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

// "sheets.pdf", "sheets-2.pdf", ...
std::filesystem::path copy_of(const std::filesystem::path& file, int copy) {
  if (copy <= 1) return file;
  return folder_of(file) / (file.stem().string() + "-" + std::to_string(copy) + file.extension().string());
}

}  // namespace

std::unique_ptr<PdfPrinterSink> PdfPrinterSink::to_file(std::filesystem::path file, PageSetup setup,
                                                        const std::string& program_name,
                                                        std::optional<std::string> command) {
  return std::unique_ptr<PdfPrinterSink>(
      new PdfPrinterSink(std::move(file), {}, program_name, {}, setup, std::move(command)));
}

std::unique_ptr<PdfPrinterSink> PdfPrinterSink::per_run(std::filesystem::path directory,
                                                        const std::string& program_name, const std::tm& start,
                                                        PageSetup setup, std::optional<std::string> command) {
  return std::unique_ptr<PdfPrinterSink>(
      new PdfPrinterSink({}, std::move(directory), program_name, start, setup, std::move(command)));
}

PdfPrinterSink::PdfPrinterSink(std::filesystem::path file, std::filesystem::path directory, std::string program_name,
                               std::tm start, PageSetup setup, std::optional<std::string> command)
    : named_file_(std::move(file)),
      directory_(std::move(directory)),
      program_name_(std::move(program_name)),
      start_(start),
      setup_(setup),
      command_(std::move(command)),
      font_(named_file_.empty() ? directory_.string() : named_file_.string()),
      // A printout that does not say how wide it is gets the narrowest type.
      kind_{program_name_ + " printout", kWidestColumns} {}

PdfPrinterSink::~PdfPrinterSink() {
  try {
    flush();
  } catch (const RuntimeError&) {
  }
  if (fd_ >= 0) ::close(fd_);
}

std::string PdfPrinterSink::destination() const {
  return named_file_.empty() ? directory_.string() : named_file_.string();
}

std::filesystem::path PdfPrinterSink::file_name(int copy) const {
  if (!named_file_.empty()) return copy_of(named_file_, copy);
  return spool_file_name(directory_, program_name_, start_, copy, ".pdf");
}

// At the first line, as a text printer finds out when it opens its file: the
// part file is made and taken away again.
void PdfPrinterSink::check_destination_writable() {
  if (checked_) return;
  checked_ = true;
  const std::filesystem::path part = part_file_beside(file_name(1));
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

void PdfPrinterSink::begin_printout(const PrintoutKind& kind) {
  end_printout();
  kind_ = kind;
}

void PdfPrinterSink::line(std::string_view text) {
  if (failed_) return;
  check_destination_writable();
  for (; blank_sheets_ > 0; --blank_sheets_) eject_sheet();
  // A page longer than the sheet goes on on the next one.
  if (static_cast<int>(sheet_.lines.size()) == lines_per_sheet(setup_.paper)) eject_sheet();
  sheet_.lines.emplace_back(text);
  handed_ = false;
}

void PdfPrinterSink::bar_line(const BarChartLine& bar) {
  line(bar.text);
  if (failed_) return;
  sheet_.bars.push_back({static_cast<int>(sheet_.lines.size()), bar.bar_column, bar.bar_columns, bar.share});
}

// A sheet ejected with nothing printed on it since the last one comes out
// blank, as paper did; one at the end of a printout adds none.
void PdfPrinterSink::form_feed() {
  if (failed_) return;
  if (sheet_.lines.empty()) {
    ++blank_sheets_;
    return;
  }
  eject_sheet();
}

void PdfPrinterSink::flush() {
  if (failed_) return;
  // Putting the printout on the disk and handing it on take a while.
  if (fd_ >= 0 || !sheet_.lines.empty()) before_waiting();
  if (!sheet_.lines.empty()) {
    draw_sheet(sheet_drawn_);
    // Still the sheet being printed: a line printed after this goes on it.
    sheet_drawn_ = true;
  }
  if (fd_ >= 0 && ::fsync(fd_) != 0) printer_failure(destination(), "cannot write", std::strerror(errno));
  hand_to_command();
}

// Draws the sheet being printed, `again` over its earlier drawing.
void PdfPrinterSink::draw_sheet(bool again) {
  if (!document_) open_document();
  std::optional<std::string> failed = document_->draw(sheet_, again);
  if (failed) fail_sheet(*failed);
  if (file_.empty()) install(part_file_beside(file_name(printouts_)));
}

// The sheet being printed is drawn and ejected; the next one begins.
void PdfPrinterSink::eject_sheet() {
  draw_sheet(sheet_drawn_);
  sheet_ = {};
  sheet_drawn_ = false;
}

void PdfPrinterSink::open_document() {
  ++printouts_;
  const std::filesystem::path part = part_file_beside(file_name(printouts_));
  try {
    fd_ = make_part(part);
  } catch (const files::FileRefused& refused) {
    throw PrinterError(refused.what());
  } catch (const files::FileFailure& failed) {
    printer_failure(destination(), "cannot open", files::failure_reason(failed.error_number()));
  }
  document_ = std::make_unique<PdfDocument>(fd_, font_, setup_, kind_.columns, kind_.title);
  file_.clear();
}

// The part file, holding its first sheet, takes the PDF's name: a named
// file is replaced; a printout of a run takes the first free name (no other
// run's PDF is ever written over).
void PdfPrinterSink::install(const std::filesystem::path& part) {
  if (!named_file_.empty()) {
    if (std::rename(part.c_str(), file_name(printouts_).c_str()) == 0) {
      file_ = file_name(printouts_);
      return;
    }
  } else {
    for (int copy = printouts_; copy < kMostCopies; ++copy) {
      const std::filesystem::path target = file_name(copy);
      if (::renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        printouts_ = copy;
        file_ = target;
        return;
      }
      if (errno != EEXIST) break;
    }
  }
  const std::string reason = std::strerror(errno);
  ::unlink(part.c_str());
  failed_ = true;
  printer_failure(destination(), "cannot write", reason);
}

void PdfPrinterSink::end_printout() {
  if (!failed_ && !sheet_.lines.empty()) eject_sheet();
  sheet_ = {};
  blank_sheets_ = 0;
  if (failed_ || !document_) return;
  last_pages_ = document_->pages();
  before_waiting();
  const bool synced = ::fsync(fd_) == 0;
  const int sync_error = errno;
  ::close(fd_);
  fd_ = -1;
  document_.reset();
  if (!synced) printer_failure(destination(), "cannot write", std::strerror(sync_error));
  hand_to_command();
}

void PdfPrinterSink::hand_to_command() {
  if (!command_ || handed_ || file_.empty()) return;
  handed_ = true;
  const int input = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (input < 0) printer_failure(file_.string(), "cannot be read for " + *command_, std::strerror(errno));
  const pid_t process = start_print_command(*command_, input);
  const int start_error = errno;
  ::close(input);
  if (process < 0) printer_failure(file_.string(), "cannot start " + *command_, std::strerror(start_error));
  const int status = wait_for_print_command(process);
  if (status < 0) printer_failure(file_.string(), "cannot start " + *command_, std::strerror(errno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    printer_failure(file_.string(), "the command " + *command_ + " failed", exit_reason(status));
  }
}

// The sheet is not in the file; what is there stays a PDF of the sheets
// before it (or, at the first sheet, nothing: the part file goes).
void PdfPrinterSink::fail_sheet(const std::string& reason) {
  failed_ = true;
  const int drawn = document_ ? document_->pages() : 0;
  if (file_.empty()) {
    ::unlink(part_file_beside(file_name(printouts_)).c_str());
    printer_failure(destination(), "cannot write", reason);
  }
  printer_failure(destination(), "cannot write sheet " + std::to_string(drawn + 1) + "; " + file_.string() +
                                     " holds the " + std::to_string(drawn) + " before it",
                  reason);
}

std::optional<PrintoutFile> PdfPrinterSink::printout() const {
  if (file_.empty()) return std::nullopt;
  return PrintoutFile{file_, document_ ? document_->pages() : last_pages_};
}

}  // namespace lx::terminal
