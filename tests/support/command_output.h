#pragma once
// Outside tools the tests read results with (hledger, poppler's pdftotext).

#include <string>

namespace lx::testing {

// What the shell command wrote on standard output; `status` its exit status
// (-1 when it did not exit).
std::string run_output(const std::string& command, int& status);

// The command is on PATH.
bool command_installed(const std::string& name);

}  // namespace lx::testing
