#pragma once
// What every printer destination shares: the message a failure stops the
// program with, and the name of a run's own file under the printouts folder.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace lx::terminal {

// Stops the program: "Printer <destination>: <what> (<reason>)".
// Writes all of `bytes`; false with the errno when the destination refuses.
// A destination that can raise SIGPIPE is written under a PipeSignalHold.
bool write_fully(int fd, std::string_view bytes, int& error);
// How long a printer may keep the program waiting before the screen is
// shown: a wait this short is no wait to the operator, and showing the
// screen for it would only send frames more often than the host's own pace.
inline constexpr int kUnnoticedWaitMs = 20;

// Whether `fd` takes a write within kUnnoticedWaitMs.
bool takes_soon(int fd);

[[noreturn]] void printer_failure(std::string_view destination, std::string_view what, std::string_view reason);

// A run's printout file: "<program>-<YYYYmmdd-HHMMSS><extension>" in the folder,
// "-2", "-3" ... before the extension for the second and later `copy` of a
// name (two runs started in the same second).
std::filesystem::path spool_file_name(const std::filesystem::path& directory, const std::string& program_name,
                                      const std::tm& start, int copy, std::string_view extension);

}  // namespace lx::terminal
