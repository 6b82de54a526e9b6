// lxtools export csv: each table as RFC 4180 CSV (a header row, CR LF line
// ends, fields quoted where they hold a comma, a quote or a line end), UTF-8,
// dates in ISO 8601, money to the cent.

#include "tools/exports/csv_export.h"

#include "platform/office_files.h"
#include "reports/csv_table.h"

namespace lx::tools {

ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder, CsvFigures figures,
                        CsvMark mark) {
  ExportReport report;
  const std::vector<OfficeTable> tables = office_tables(office, figures, report);
  files::ensure_folders(folder);
  for (const OfficeTable& table : tables) {
    CsvTable csv(table.header);
    for (const auto& row : table.rows) csv.add(row);
    const std::filesystem::path file = folder / (table.name + ".csv");
    // The byte-order mark tells a desktop spreadsheet the file is UTF-8.
    files::replace_file(file, (mark == CsvMark::ByteOrderMark ? "\xEF\xBB\xBF" : "") + csv.text());
    report.written.push_back(file.string() + "  " + table_said(table));
  }
  return report;
}

}  // namespace lx::tools
