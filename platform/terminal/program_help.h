#pragma once
// What a program of the suite answers on its command line before it takes
// the terminal: --help (what it is, how it is started, the settings it
// reads) and --version. The suite's programs take no other arguments.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace lx::terminal {

// The suite's version, as its screens show it ("[ ver 3.00 ]").
std::string_view suite_version();

// The exit status when the arguments were answered here (0 for --help and
// --version, 2 for anything else), or nothing when there are none and the
// program is to run. `program` is the executable's name ("lxpost").
std::optional<int> answer_arguments(std::string_view program, std::span<const std::string> arguments,
                                    std::ostream& out, std::ostream& err);

// What to do without a terminal: start it from one, how, and --help.
std::string how_to_run(std::string_view program);

}  // namespace lx::terminal
