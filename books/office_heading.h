#pragma once
// The office's own heading for the top of what it sends its clients:
// "LXOFFICE.TXT" in the program directory, one line each for the name, the
// address, the telephone and the e-mail, as the office types them. The first
// time it is needed it is written as a template that says what goes where,
// so that the office sees on its first statement what it has to fill in.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lx::data {

inline constexpr std::string_view kOfficeHeadingName = "LXOFFICE.TXT";

struct OfficeHeading {
  std::vector<std::string> lines;  // UTF-8, in the file's order, notes left out
  bool template_written = false;   // the file was not there and has just been written
};

// Reads the heading from `program_directory`, writing the template first
// when there is none. A file that cannot be read or written throws
// lx::RuntimeError naming it.
OfficeHeading office_heading(const std::filesystem::path& program_directory);

}  // namespace lx::data
