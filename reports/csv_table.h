#pragma once
// A table as RFC 4180 CSV: a header row, CR LF line ends, fields quoted where
// they hold a comma, a quote or a line end; UTF-8 as given. A text that a
// spreadsheet would run as a formula is written so that it shows it as text.

#include <string>
#include <string_view>
#include <vector>

namespace lx {

using CsvRow = std::vector<std::string>;

// Whether a cell would be run as a formula by a spreadsheet: it begins with
// =, +, -, @, a tab or a carriage return and is not a plain number (-12.50 and
// -1.677722E+07 stay numbers). A cell that begins with an apostrophe counts
// too when what follows it would: its own apostrophe must survive the way
// back.
bool runs_as_formula(std::string_view cell);
// The cell a spreadsheet shows as text: such a cell behind an apostrophe,
// which the spreadsheet hides; every other cell as it is.
std::string spreadsheet_text(std::string_view value);
// What spreadsheet_text() was given: the apostrophe taken away again.
std::string_view from_spreadsheet_text(std::string_view cell);

inline std::string csv_field(const std::string& given) {
  const std::string value = spreadsheet_text(given);
  // A guarded cell is quoted as well, which spreadsheets also take as text.
  if (value.find_first_of(",\"\r\n") == std::string::npos && value.size() == given.size()) return value;
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

class CsvTable {
 public:
  explicit CsvTable(const CsvRow& header) { add(header); }
  void add(const CsvRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) text_ += (i == 0 ? "" : ",") + csv_field(row[i]);
    text_ += "\r\n";
    ++rows_;
  }
  const std::string& text() const { return text_; }
  std::size_t data_rows() const { return rows_ - 1; }

 private:
  std::string text_;
  std::size_t rows_ = 0;
};

}  // namespace lx
