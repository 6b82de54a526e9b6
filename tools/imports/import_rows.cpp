#include "tools/imports/import_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "records/field_codec.h"
#include "platform/cp437.h"
#include "reports/csv_table.h"

namespace lx::tools {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

}  // namespace

void ImportNotes::add(std::size_t line, ImportNote::Kind kind, std::string text) {
  if (kind == ImportNote::Kind::Refused) ++refused;
  if (kind == ImportNote::Kind::Warning) ++warnings;
  notes.push_back({line, kind, std::move(text)});
}

std::optional<std::size_t> Columns::index(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

std::string_view Columns::field(const CsvRow& row, std::string_view name) const {
  const auto at = index(name);
  if (!at || *at >= row.fields.size()) return {};
  return row.fields[*at];
}

std::optional<Columns> read_header(const CsvReading& csv, std::span<const KnownColumn> known, ImportNotes& notes) {
  if (csv.broken_at) notes.refuse(csv.broken_at->line, "not CSV: " + csv.broken_at->fields.front());
  if (csv.rows.empty()) {
    if (!csv.broken_at) notes.refuse(1, "the file has no header row naming its columns");
    return std::nullopt;
  }
  const CsvRow& header = csv.rows.front();
  Columns columns;
  const std::size_t refused_before = notes.refused;
  for (const std::string& field : header.fields) {
    const std::string name = lower(data::trimmed(field));
    const auto known_column = std::find_if(known.begin(), known.end(), [&name](const KnownColumn& column) { return column.name == name; });
    if (known_column == known.end()) {
      notes.refuse(header.line, "the column \"" + field + "\" is not one this import knows");
    } else if (columns.has(name)) {
      notes.refuse(header.line, "the column " + name + " is named twice");
    }
    columns.names_.push_back(name);
  }
  for (const KnownColumn& column : known) {
    if (column.required && !columns.has(column.name)) notes.refuse(header.line, "the column " + std::string(column.name) + " is missing");
  }
  if (notes.refused != refused_before) return std::nullopt;
  return columns;
}

bool row_has_every_field(const CsvRow& row, const Columns& columns, ImportNotes& notes) {
  if (row.fields.size() == columns.count()) return true;
  notes.refuse(row.line, std::to_string(row.fields.size()) + (row.fields.size() == 1 ? " field" : " fields") +
                             " where the header names " + std::to_string(columns.count()));
  return false;
}

std::optional<double> csv_number(std::string_view field) {
  std::string_view text = data::trimmed(field);
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Only digits, one point, a sign and an exponent: no "nan", "inf" or hex.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  if (!plain) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> cp437_field(const CsvRow& row, const Columns& columns, std::string_view name,
                                       TextEncoding encoding, ImportNotes& notes) {
  // A text the export guarded against a spreadsheet's formulas comes back as it was.
  Cp437Text text = to_cp437(from_spreadsheet_text(columns.field(row, name)), encoding);
  if (!text.problem.empty()) {
    notes.refuse(row.line, std::string(name) + " holds " + text.problem);
    return std::nullopt;
  }
  return std::move(text.bytes);
}

std::string shown(std::string_view stored) {
  while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\0')) stored.remove_suffix(1);
  return cp437_to_utf8(stored);
}

}  // namespace lx::tools
