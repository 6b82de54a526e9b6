/*
 * Turns the printer setting and the page settings into one PrinterSink. The cases are tried in a
 * fixed order, and a later one relies on the earlier ones having returned or thrown: the print
 * command and the unset destination come first, then pipe, PDF and plain path.
 */
#include "platform/printers/printer_sinks.h"

#include <strings.h>
#include <sys/stat.h>

#include "platform/pdf/pdf_printer_sink.h"
#include "platform/runtime_error.h"

namespace lx::terminal {

namespace {

// The size must exceed 4, so a bare ".pdf" is no PDF file; "A.PDF" is one, as case is ignored.
bool ends_with_pdf(const std::string& destination) {
  return destination.size() > 4 && ::strcasecmp(destination.c_str() + destination.size() - 4, ".pdf") == 0;
}

bool is_pdf_word(const std::string& destination) { return ::strcasecmp(destination.c_str(), "pdf") == 0; }

}  // namespace

bool is_pdf_per_run(const std::optional<std::string>& destination) { return destination && is_pdf_word(*destination); }

std::unique_ptr<PrinterSink> make_printer_sink(const std::optional<std::string>& destination,
                                               const std::filesystem::path& spool_directory,
                                               const std::string& program_name, const std::tm& start,
                                               const PageSettings& page_settings) {
  const std::optional<std::string> command =
      page_settings.command && !page_settings.command->empty() ? page_settings.command : std::nullopt;
  // Settles null and empty before the destination's text is used: the dereferences and the [0]
  // below depend on it.
  const bool unset = !destination || destination->empty();
  if (command && (unset || is_pdf_word(*destination))) {
    return PdfPrinterSink::per_run(spool_directory, program_name, start, page_setup_from(page_settings), command);
  }
  if (unset) return std::make_unique<SpoolPrinterSink>(spool_directory, program_name, start);
  struct stat info {};
  const bool device = ::stat(destination->c_str(), &info) == 0 && S_ISCHR(info.st_mode);
  // A character device stays a device whatever its name, and "|cat > a.pdf" stays a command
  // although it ends in .pdf.
  const bool pdf_file = !device && (*destination)[0] != '|' && ends_with_pdf(*destination);
  if (command && !pdf_file) {
    throw RuntimeError("Printer settings LX_PDF_COMMAND and LX_PRINTER=\"" + *destination +
                       "\" disagree: the command takes PDFs, LX_PRINTER names a text printer (unset it, or set it "
                       "to pdf or a file ending in .pdf)");
  }
  // The sink gets the command without its bar: "|lp" becomes "lp".
  if ((*destination)[0] == '|') return std::make_unique<CommandPrinterSink>(destination->substr(1));
  if (is_pdf_word(*destination)) {
    return PdfPrinterSink::per_run(spool_directory, program_name, start, page_setup_from(page_settings));
  }
  if (pdf_file) return PdfPrinterSink::to_file(*destination, page_setup_from(page_settings), program_name, command);
  return std::make_unique<PathPrinterSink>(*destination, device ? kDeviceEncoding : kTextFileEncoding);
}

}  // namespace lx::terminal
