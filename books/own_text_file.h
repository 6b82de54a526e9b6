#pragma once
// A text file of the suite's own in the program directory (the office's
// heading, the mail template): written from its template the first time it
// is missing, never read through a link or from anything but an ordinary file.

#include <filesystem>
#include <string>
#include <string_view>

namespace lx::data {

struct OwnTextFile {
  std::string text;
  bool template_written = false;  // it was missing and was written now
};

// Throws lx::RuntimeError "Cannot read <what> <path>: ..." (a link: files::FileRefused).
OwnTextFile read_own_text_file(const std::filesystem::path& path, std::string_view template_text,
                               std::string_view what);

}  // namespace lx::data
