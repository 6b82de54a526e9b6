#include "tools/exports/export_formats.h"

#include <algorithm>
#include <array>

#include "tools/exports/csv_export.h"
#include "tools/exports/journal_export.h"

namespace lx::tools {
namespace {

ExportReport write_csv(const OfficeView& office, const ExportRequest& request) {
  return export_csv(office, request.target, request.has("--exact") ? CsvFigures::AsStored : CsvFigures::AsPrinted);
}

ExportReport write_journal(const OfficeView& office, const ExportRequest& request) {
  return export_journal(office, request.target, request.today);
}

constexpr std::array<std::string_view, 1> kCsvOptions{"--exact"};

constexpr std::array<ExportFormat, 2> kFormats{{
    {"csv", "DIR", kCsvOptions,
     "the four files and the history as CSV (clients' amounts to the cent as printed; --exact: as the "
     "file holds them)",
     write_csv},
    {"journal", "FILE", {}, "the posting history as a journal, with each client's opening balance", write_journal},
}};

}  // namespace

bool ExportRequest::has(std::string_view option) const {
  return std::find(options.begin(), options.end(), option) != options.end();
}

std::span<const ExportFormat> export_formats() { return kFormats; }

const ExportFormat* export_format(std::string_view name) {
  for (const ExportFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

}  // namespace lx::tools
