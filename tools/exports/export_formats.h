#pragma once
// The formats `lxtools export` writes, one row each: its name, what it writes
// to, its options and its help line, and the formatter. A new format is one
// file beside the others and one row of this table.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/calendar_date.h"
#include "tools/exports/export_files.h"

namespace lx::tools {

// What the command line asked of one export.
struct ExportRequest {
  std::filesystem::path target;      // the folder or the file written
  std::vector<std::string> options;  // each one of the format's own
  data::CalendarDate today;          // local time
  bool has(std::string_view option) const;
};

struct ExportFormat {
  std::string_view name;     // "csv"
  std::string_view target;   // "DIR": what the word after the name is
  std::span<const std::string_view> options;  // "--exact"
  std::string_view help;     // one line for `lxtools --help`, under 60 columns
  ExportReport (*write)(const OfficeView& office, const ExportRequest& request);
};

std::span<const ExportFormat> export_formats();
// The format of that name; none when there is no such format.
const ExportFormat* export_format(std::string_view name);

}  // namespace lx::tools
