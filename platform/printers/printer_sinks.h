#pragma once
// Where printed lines go on the real host, chosen by $LX_PRINTER:
//   a character device  code-page-437 bytes, CR LF line ends, form feed byte 12
//   any other path      appended as UTF-8, LF line ends, a form feed as "\f" on its own line;
//                       an ordinary file gets each page in one write, at its form feed
//   "|command"          each page (up to its form feed) and the rest at the end
//                       piped to the command through sh, as UTF-8
//   a path ending .pdf  a PDF of the run's printout (pdf_printer_sink.h),
//                       replaced by each run that prints
//   "pdf"               one PDF per printout under <program directory>/print/
//   unset or empty      one text file per run under <program directory>/print/,
//                       named after the program and its start time, created
//                       only when the first line is printed.
// The PDF's paper and shift come from the page settings (pdf_page_setup.h);
// so does its print command: LX_PDF_COMMAND alone makes the printer the PDF
// printer (one PDF per printout under print/, each handed to the command),
// and with a text destination in LX_PRINTER stops the program with a message.
// A destination that cannot be opened or written stops the program with an
// lx::RuntimeError naming it and the reason.

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/pdf/pdf_page_setup.h"
#include "platform/printer.h"
#include "platform/printers/command_printer_sink.h"
#include "platform/printers/path_printer_sink.h"
#include "platform/printers/spool_printer_sink.h"

namespace lx::terminal {

// The sink for a destination as $LX_PRINTER gives it.
std::unique_ptr<PrinterSink> make_printer_sink(const std::optional<std::string>& destination,
                                               const std::filesystem::path& spool_directory,
                                               const std::string& program_name, const std::tm& start,
                                               const PageSettings& page_settings = {});
// The destination asks for one PDF per run under the printouts folder.
bool is_pdf_per_run(const std::optional<std::string>& destination);

}  // namespace lx::terminal
