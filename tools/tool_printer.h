#pragma once
// The printer the file tool prints to: the one the suite's programs use
// ($LX_PRINTER, the default text file or the PDF printer under the printouts
// folder, with the same page settings), so that what the tool prints looks
// as the programs' printouts do.

#include <memory>

#include "platform/printer.h"
#include "tools/command_line.h"

namespace lx::tools {

std::unique_ptr<PrinterSink> tool_printer_sink(const CommandLine& command_line);

}  // namespace lx::tools
