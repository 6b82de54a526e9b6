#pragma once
// lxtools export csv: the four files and the posting history as CSV tables.

#include <filesystem>

#include "tools/exports/export_files.h"
#include "tools/exports/office_tables.h"

namespace lx::tools {

// Whether each file begins with UTF-8's byte-order mark (--bom), by which a
// desktop spreadsheet knows the file's characters.
enum class CsvMark { None, ByteOrderMark };

// clients.csv, batch.csv, rates.csv, professionals.csv and history.csv in
// `folder` (made when missing), each written whole or not at all.
ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder,
                        CsvFigures figures = CsvFigures::AsPrinted, CsvMark mark = CsvMark::None);

}  // namespace lx::tools
