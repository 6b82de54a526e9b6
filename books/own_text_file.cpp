/*
 * Reads one of the program's own text files whole, creating it from a template when nothing stands
 * at the path. The checks run in order: link, absence, ordinary file, and only then the opening.
 */
#include "books/own_text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/office_files.h"
#include "platform/runtime_error.h"

namespace lx::data {

OwnTextFile read_own_text_file(const std::filesystem::path& path, std::string_view template_text,
                               std::string_view what) {
  OwnTextFile file;
  std::error_code error;
  // Looks at the link itself, not its target, so a link that points nowhere is refused instead of
  // being taken for a missing file.
  const std::filesystem::file_status standing = std::filesystem::symlink_status(path, error);
  if (std::filesystem::is_symlink(standing)) throw files::FileRefused(files::link_refusal_text(path), path, ELOOP);
  if (!std::filesystem::exists(standing)) {
    files::write_new_file(path, template_text);
    file.template_written = true;
  }
  const std::string cannot = "Cannot read " + std::string(what) + " " + path.string() + ": ";
  // Anything but an ordinary file there (a pipe) would hang a plain read.
  if (!std::filesystem::is_regular_file(path, error)) throw RuntimeError(cannot + "it is not an ordinary file");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) throw RuntimeError(cannot + std::strerror(errno));
  file.text = text.str();
  return file;
}

}  // namespace lx::data
