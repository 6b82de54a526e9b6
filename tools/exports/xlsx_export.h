#pragma once
// lxtools export xlsx: the same tables as the CSV export, one sheet each, in
// one spreadsheet file: file numbers as text, money as numbers to the cent,
// dates as dates.

#include <filesystem>

#include "tools/exports/export_files.h"

namespace lx::tools {

ExportReport export_xlsx(const OfficeView& office, const std::filesystem::path& file);

}  // namespace lx::tools
