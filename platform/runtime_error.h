#pragma once
// A run-time error: what the old run-time stopped a program with (a missing
// program, a file that cannot be opened, a full disk, a printer that is not
// ready). The program runner restores the terminal, prints the message and
// exits non-zero.

#include <stdexcept>
#include <string>

namespace lx {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The printer could not take a line or a page (a command that failed, a full
// disk, a device gone). A program that must not go on without its printout
// catches it and tells the operator on its own screen.
class PrinterError : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

}  // namespace lx
