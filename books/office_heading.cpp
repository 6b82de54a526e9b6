#include "books/office_heading.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {
namespace {

// Lines beginning with ";" are notes for whoever fills it in; they are never printed.
constexpr std::string_view kTemplate =
    "; The office's heading at the top of every statement of account, one line each:\n"
    "; the office's name, its address, its telephone and its e-mail. Write them over\n"
    "; the four lines below. Lines that begin with a semicolon, like these, are not printed.\n"
    "THE OFFICE'S NAME\n"
    "Street, Town, Postcode\n"
    "Telephone: 000 000 0000\n"
    "E-mail: office@example.com\n";

std::string file_problem(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

OfficeHeading office_heading(const std::filesystem::path& program_directory) {
  OfficeHeading heading;
  const std::filesystem::path path = program_directory / kOfficeHeadingName;
  std::error_code error;
  const std::filesystem::file_status standing = std::filesystem::symlink_status(path, error);
  // The heading is the suite's own file: a link in its place is not taken for it.
  if (std::filesystem::is_symlink(standing)) throw files::FileRefused(files::link_refusal_text(path), path, ELOOP);
  if (!std::filesystem::exists(standing)) {
    files::write_new_file(path, kTemplate);
    heading.template_written = true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, error)) {
    throw RuntimeError(file_problem("Cannot read the office's heading", path));
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(';')) continue;
    heading.lines.push_back(line);
  }
  while (!heading.lines.empty() && heading.lines.back().empty()) heading.lines.pop_back();
  return heading;
}

}  // namespace lx::data
