// lxtools export csv: each table as RFC 4180 CSV (a header row, CR LF line
// ends, fields quoted where they hold a comma, a quote or a line end), UTF-8,
// dates in ISO 8601, money to the cent.

#include "tools/exports/csv_export.h"

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "reports/csv_table.h"

namespace lx::tools {

ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder, CsvFigures figures,
                        CsvMark mark) {
  ExportReport report;
  const std::vector<OfficeTable> tables = office_tables(office, figures, report);
  files::ensure_folders(folder);
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const OfficeTable& table = tables[t];
    CsvTable csv(table.header);
    for (const auto& row : table.rows) csv.add(row);
    const std::string name = table.name + ".csv";
    try {
      // The byte-order mark tells a desktop spreadsheet the file is UTF-8.
      files::replace_file(folder / name, (mark == CsvMark::ByteOrderMark ? "\xEF\xBB\xBF" : "") + csv.text());
    } catch (const RuntimeError& refusal) {
      // What is there of the export, and what is not: the files before this one are whole.
      std::string written;
      for (std::size_t done = 0; done < t; ++done) written += (done == 0 ? "" : ", ") + tables[done].name + ".csv";
      throw RuntimeError(std::string(refusal.what()) + ". " +
                         (written.empty() ? std::string("Nothing was written") : "Written whole: " + written) + "; " +
                         name + " and the files after it were not: run the export again.");
    }
    report.written.push_back((folder / name).string() + "  " + table_said(table));
  }
  return report;
}

}  // namespace lx::tools
