#pragma once
// Where the running program lives, what it is called, and where the suite
// keeps its program directory.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lx::terminal {

using Environment = std::function<std::optional<std::string>(std::string_view)>;
// The process environment (getenv).
std::optional<std::string> process_environment(std::string_view name);

// The running executable (/proc/self/exe).
std::filesystem::path running_executable();
// The running program's name for messages and printouts: "LXCLIENT".
std::string running_program_name();

// $LX_HOME, else $XDG_DATA_HOME/lx (when absolute), else ~/.local/share/lx
// (not created here).
std::filesystem::path program_directory_from(const Environment& environment);

// The executable a program name stands for: "LXPOST.EXE" -> <directory>/lxpost.
// Empty when the name cannot name a program (a path, an empty name).
// True for the programs of this suite, which take the terminal over as the
// program before them left it (raw, alternate screen). Any other program, such
// as the outside tool of the utility area, gets the terminal back first.
bool is_suite_program(std::string_view program_name);

std::optional<std::filesystem::path> executable_for(std::string_view program_name,
                                                   const std::filesystem::path& directory);

}  // namespace lx::terminal
