#pragma once
// A table as RFC 4180 CSV: a header row, CR LF line ends, fields quoted where
// they hold a comma, a quote or a line end; UTF-8 as given.

#include <string>
#include <vector>

namespace lx {

using CsvRow = std::vector<std::string>;

inline std::string csv_field(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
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
