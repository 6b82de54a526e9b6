/*
 * Builds a printer sink from the command line's environment, the printouts folder and the local
 * time read once at the call; the caller owns the result.
 */
#include "tools/tool_printer.h"

#include <ctime>

#include "platform/printers/printer_sinks.h"
#include "platform/terminal/terminal_host.h"
#include "tools/commands.h"

namespace lx::tools {

namespace {

std::filesystem::path printouts_folder(const CommandLine& command_line) {
  // `lxtools where` builds this same path itself, so a change here must be made there too.
  return location_context(command_line).program_directory / "print";
}

}  // namespace

std::unique_ptr<PrinterSink> tool_printer_sink(const CommandLine& command_line) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  const terminal::TerminalOptions options = terminal::TerminalOptions::from(command_line.environment);
  return terminal::make_printer_sink(options.printer, printouts_folder(command_line), "LXTOOLS", local,
                                     options.page_settings);
}

}  // namespace lx::tools
