/*
 * Writes the office's tables into one spreadsheet through libxlsxwriter, a sheet for each table
 * and a heading row on top. The target is checked, the tables are built and their sizes tested
 * before anything is written to disk. The workbook is then filled in a ".part" file beside the
 * target, closed, and put in the target's place. Workbook owns the library's handle, and
 * write_cell turns each text into a date, a number or a string by its column's kind.
 */
#include "tools/exports/xlsx_export.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "records/calendar_date.h"
#include "tools/exports/office_tables.h"

namespace lx::tools {
namespace {

// The library's workbook, closed on every way out.
class Workbook {
 public:
  explicit Workbook(const std::filesystem::path& path) : book_(workbook_new(path.c_str())) {
    if (book_ == nullptr) throw RuntimeError("Cannot write " + path.string());
  }
  // A copy would hold the same handle and close it a second time.
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;
  // Reached with an open book only when an exception left the filling early; it frees the
  // library's memory, and the result of closing is dropped.
  ~Workbook() {
    if (book_ != nullptr) workbook_close(book_);
  }
  lxw_workbook* get() { return book_; }
  // Writes the file; the library's reason when it cannot.
  std::string close() {
    const lxw_error error = workbook_close(book_);
    // workbook_close frees the workbook even when it fails, so the handle is cleared whatever the
    // result, and the destructor does not close it again.
    book_ = nullptr;
    return error == LXW_NO_ERROR ? std::string() : lxw_strerror(error);
  }

 private:
  lxw_workbook* book_;
};

std::optional<double> number_of(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a figure: "12.50" gives 12.5, while "12 May" gives nothing.
  // std::from_chars also reads "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The formats belong to the workbook and must not be used once it is closed.
struct Formats {
  lxw_format* heading;
  lxw_format* money;
  lxw_format* date;
};

void write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& text, ColumnKind kind,
                const Formats& formats) {
  // An empty text leaves the cell blank instead of storing an empty string or a zero.
  if (text.empty()) return;
  // A text that does not parse as a date falls through to the string at the end, so it is still
  // shown.
  if (kind == ColumnKind::Date) {
    if (const auto date = data::parse_iso_date(text)) {
      lxw_datetime when{date->year, date->month, date->day, 0, 0, 0};
      worksheet_write_datetime(sheet, row, col, &when, formats.date);
      return;
    }
  }
  if (kind == ColumnKind::Number || kind == ColumnKind::Money) {
    // A figure that prints as no number (not finite) stays the text the CSV gives.
    if (const auto value = number_of(text)) {
      worksheet_write_number(sheet, row, col, *value, kind == ColumnKind::Money ? formats.money : nullptr);
      return;
    }
  }
  worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
}

}  // namespace

ExportReport export_xlsx(const OfficeView& office, const std::filesystem::path& file) {
  refuse_office_file(office, file);
  ExportReport report;
  const std::vector<OfficeTable> tables = office_tables(office, CsvFigures::AsPrinted, report);
  for (const OfficeTable& table : tables) {
    // The heading takes row 0, so a table may have at most one row fewer than LXW_ROW_MAX. Testing
    // before the part is made leaves an existing file untouched.
    if (table.rows.size() >= LXW_ROW_MAX) {
      throw RuntimeError("The " + table.name + " table has " + std::to_string(table.rows.size()) +
                         " rows, more than a spreadsheet's sheet holds; export csv writes them all");
    }
  }
  // Written beside the file, then put in its place: a stop leaves the old file or the new one.
  // The part is made first as the suite makes its files (never through a link),
  // then filled by the library.
  const std::filesystem::path part = file.string() + ".part";
  std::error_code ignored;
  // Clears a part left by a stopped run. The error code keeps a removal that fails from throwing
  // here.
  std::filesystem::remove(part, ignored);
  ::close(files::make_new(part));
  std::string problem;
  {
    Workbook book(part);
    const Formats formats{workbook_add_format(book.get()), workbook_add_format(book.get()),
                          workbook_add_format(book.get())};
    format_set_bold(formats.heading);
    format_set_num_format(formats.money, "0.00");
    format_set_num_format(formats.date, "yyyy-mm-dd");
    for (const OfficeTable& table : tables) {
      lxw_worksheet* sheet = workbook_add_worksheet(book.get(), table.name.c_str());
      for (std::size_t c = 0; c < table.header.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.header[c].c_str(), formats.heading);
      }
      for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.kinds.size(); ++c) {
          // Rows move down by one to leave the heading in place.
          write_cell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), table.rows[r][c], table.kinds[c],
                     formats);
        }
      }
      worksheet_freeze_panes(sheet, 1, 0);
    }
    // The library writes the file on closing, so a full disk shows up here. The book has to be
    // closed before the part can take the target's place.
    problem = book.close();
  }
  if (!problem.empty()) {
    std::filesystem::remove(part, ignored);
    throw RuntimeError("Cannot write " + file.string() + ": " + problem);
  }
  try {
    files::replace_with(part, file);
  } catch (...) {
    // The part is removed when it cannot be put in place, and the first error goes on to the
    // caller.
    std::filesystem::remove(part, ignored);
    throw;
  }
  std::string said = file.string() + " ";
  for (std::size_t t = 0; t < tables.size(); ++t) said += (t == 0 ? " " : ", ") + table_said(tables[t]);
  report.written.push_back(said);
  return report;
}

}  // namespace lx::tools
