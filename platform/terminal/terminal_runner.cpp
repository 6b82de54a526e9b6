#include "platform/terminal/terminal_runner.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/printout_note.h"
#include "platform/runtime_error.h"
#include "platform/printers/printer_sinks.h"
#include "platform/terminal/program_help.h"
#include "platform/terminal/program_paths.h"
#include "platform/terminal/terminal_handover.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_needs.h"

namespace lx {
namespace {

using terminal::TerminalDevice;
using terminal::TerminalHost;

void close_descriptors_except(int keep) {
  // Everything above standard error but the terminal: the next program opens its own files.
  if (keep > 3) ::close_range(3, static_cast<unsigned>(keep - 1), 0);
  ::close_range(static_cast<unsigned>(keep + 1), ~0U, 0);
}

// The program started next learns of the file this run printed to, if any;
// a run that made none hands on no note, so an old one is never shown again.
void hand_on_printout_note(TerminalHost& host) {
  const std::string setting(kPrintoutNoteSetting);
  std::optional<PrintoutFile> printout = host.printer().printout();
  if (!printout) {
    ::unsetenv(setting.c_str());
    return;
  }
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(printout->file, error);
  if (!error) printout->file = absolute;
  ::setenv(setting.c_str(), printout_note_text(*printout).c_str(), 1);
}

// Starts `name` in place of this program. Returns only when it cannot.
int start_next_program(TerminalHost& host, const std::string& name, const std::vector<std::string>& given) {
  const auto directory = terminal::running_executable().parent_path();
  const auto executable = terminal::executable_for(name, directory);
  const std::string looked_for = executable ? executable->string() : (directory / name).string();
  host.printer().flush();
  if (!executable || ::access(executable->c_str(), X_OK) != 0) {
    host.give_back_terminal();
    std::cerr << "Program not found: " << name << " (looked for " << looked_for << ")" << std::endl;
    return 1;
  }
  host.render();
  hand_on_printout_note(host);
  ::setenv("LX_BLINK", host.page().blink_enabled ? "1" : "0", 1);
  if (terminal::is_suite_program(name)) {
    host.hand_over_terminal();
  } else {
    host.give_back_terminal();
  }
  close_descriptors_except(host.terminal_fd());
  const std::string path = executable->string();
  std::vector<char*> arguments{const_cast<char*>(path.c_str())};
  for (const std::string& argument : given) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  ::execv(path.c_str(), arguments.data());
  const int exec_errno = errno;
  // The terminal is still raw on the alternate screen: give it back before the message.
  host.give_back_terminal();
  std::cerr << "Cannot start " << name << " (" << path << "): " << std::strerror(exec_errno) << std::endl;
  return 1;
}

// At the end of the suite, the one line that tells where the printouts went
// when the printer is a folder: the default one of text files, or of PDFs.
void tell_where_printouts_are(const terminal::TerminalOptions& options) {
  if (options.printer && !options.printer->empty() && !terminal::is_pdf_per_run(options.printer)) return;
  const std::filesystem::path folder = options.program_directory / "print";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  std::cout << "Printouts are in " << folder.string() << std::endl;
}

}  // namespace

int run_on_terminal(ProgramEntry program, int argc, char** argv) {
  const std::string program_name = terminal::running_program_name();
  if (argc > 1 && argv != nullptr) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string executable = terminal::running_executable().filename().string();
    if (auto status = terminal::answer_arguments(executable, arguments, std::cout, std::cerr)) return *status;
  }
  std::unique_ptr<TerminalHost> host;
  // The terminal as the program before this one left it: raw, until a host takes it.
  std::optional<terminal::Handover> handover;
  const auto give_back = [&] {
    if (host) {
      host->give_back_terminal();
    } else if (handover) {
      terminal::give_back(*handover);
    }
  };
  try {
    handover = terminal::take_handover();
    // A handed-over descriptor stays open to the end, so that it can still be given back.
    auto device = handover ? TerminalDevice(handover->fd, false) : TerminalDevice::open_controlling();
    // A terminal that cannot show the screens is told so, and sent nothing else.
    if (const auto lacking = terminal::what_the_screens_lack(terminal::process_environment)) {
      give_back();
      std::cerr << terminal::running_executable().filename().string() << ": " << *lacking << std::endl;
      return 2;
    }
    std::optional<termios> handed_over_modes;
    if (handover) handed_over_modes = handover->cooked;
    const auto options = terminal::TerminalOptions::from(terminal::process_environment);
    host = std::make_unique<TerminalHost>(std::move(device), options, handed_over_modes);
    ProgramExit started;
    try {
      program(*host);
    } catch (ProgramExit& exit) {
      started = std::move(exit);
    }
    if (!started.started_program.empty()) return start_next_program(*host, started.started_program, started.arguments);
    host->printer().flush();
    host->give_back_terminal();
    tell_where_printouts_are(options);
    return 0;
  } catch (const std::exception& error) {
    give_back();
    std::cerr << program_name << ": LX run-time error: " << error.what() << std::endl;
  } catch (...) {
    give_back();
    std::cerr << program_name << ": LX run-time error: an unexpected failure" << std::endl;
  }
  return 2;
}

}  // namespace lx
