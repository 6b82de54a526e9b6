#pragma once
// What every export shares: the report of what it wrote and left out, and the
// refusal to write over one of the office's own files. (A file is written
// whole or not at all by files::replace_file, platform/office_files.h.)

#include <filesystem>
#include <string>
#include <vector>

#include "tools/office/office_view.h"

namespace lx::tools {

// What an export wrote and what it had to leave out, for the operator.
struct ExportReport {
  std::vector<std::string> written;   // one line per file written
  std::vector<std::string> left_out;  // one line per thing that could not be read
};

// What the tool writes for the office must never go over one of the office's
// own files (the history above all): throws lx::RuntimeError when `file` is one.
void refuse_office_file(const OfficeView& office, const std::filesystem::path& file);

}  // namespace lx::tools
