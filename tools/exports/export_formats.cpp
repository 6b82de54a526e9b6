/*
 * Ties each format name to its writer: run_export finds the row by name, refuses options the row
 * does not list, then calls the writer, which turns the request into its exporter's arguments.
 */
#include "tools/exports/export_formats.h"

#include <algorithm>
#include <array>

#include "tools/exports/csv_export.h"
#include "tools/exports/journal_export.h"
#include "tools/exports/xlsx_export.h"

namespace lx::tools {
namespace {

// The options are independent: --bom alone adds the mark and leaves the figures as printed.
ExportReport write_csv(const OfficeView& office, const ExportRequest& request) {
  return export_csv(office, request.target, request.has("--exact") ? CsvFigures::AsStored : CsvFigures::AsPrinted,
                    request.has("--bom") ? CsvMark::ByteOrderMark : CsvMark::None);
}

ExportReport write_xlsx(const OfficeView& office, const ExportRequest& request) {
  return export_xlsx(office, request.target);
}

ExportReport write_journal(const OfficeView& office, const ExportRequest& request) {
  return export_journal(office, request.target, request.today);
}

// The csv row's span points into this array, so it must outlive the table. An option added here
// does nothing until write_csv reads it.
constexpr std::array<std::string_view, 2> kCsvOptions{"--exact", "--bom"};

constexpr std::array<ExportFormat, 3> kFormats{{
    {"csv", "DIR", kCsvOptions,
     "the four files and the history as CSV (money to the cent as printed; --exact: as the file holds "
     "it; --bom: marked as UTF-8 for a desktop spreadsheet)",
     write_csv},
    {"journal", "FILE", {}, "the posting history as a journal, with each client's opening balance", write_journal},
    {"xlsx", "FILE", {}, "the same tables as csv in one spreadsheet file, a sheet each: file numbers as text, money "
     "as numbers to the cent, dates as dates", write_xlsx},
}};

}  // namespace

bool ExportRequest::has(std::string_view option) const {
  return std::find(options.begin(), options.end(), option) != options.end();
}

std::span<const ExportFormat> export_formats() { return kFormats; }

// The match is exact, so CSV gives null and run_export answers with kExitUsage.
const ExportFormat* export_format(std::string_view name) {
  for (const ExportFormat& format : kFormats) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

}  // namespace lx::tools
