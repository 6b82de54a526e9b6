#pragma once
// lxtools export csv: the four files and the posting history as CSV tables.

#include <filesystem>

#include "tools/exports/export_files.h"

namespace lx::tools {

// How clients.csv gives the ledgers' amounts and hours: as printed (to the
// cent, for a spreadsheet), or exactly as the file holds them (--exact, for a
// file read back in).
enum class CsvFigures { AsPrinted, AsStored };

// clients.csv, batch.csv, rates.csv, professionals.csv and history.csv in
// `folder` (made when missing), each written whole or not at all.
ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder,
                        CsvFigures figures = CsvFigures::AsPrinted);

}  // namespace lx::tools
