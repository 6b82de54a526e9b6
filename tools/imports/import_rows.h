#pragma once
// What both imports share: the named columns of the file's header row, the
// figures read from its fields, and the dry run's notes, one per line of the
// file that adds, warns, leaves rows out or is refused.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/imports/csv_reader.h"

namespace lx::tools {

struct ImportNote {
  enum class Kind { Adds, Warning, Refused, LeftOut };
  std::size_t line = 0;
  Kind kind = Kind::Adds;
  std::string text;  // UTF-8
};

struct ImportNotes {
  std::vector<ImportNote> notes;
  std::size_t refused = 0;   // notes that refuse (a row may have several)
  std::size_t warnings = 0;
  bool strict = false;       // --strict: every warning refuses instead

  void add(std::size_t line, ImportNote::Kind kind, std::string text);
  void refuse(std::size_t line, std::string text) { add(line, ImportNote::Kind::Refused, std::move(text)); }
  void warn(std::size_t line, std::string text) { add(line, ImportNote::Kind::Warning, std::move(text)); }
};

struct KnownColumn {
  std::string_view name;
  bool required = false;
};

// A heading of the file taken as one of the import's columns (--map); an
// empty column leaves the heading out.
struct ColumnMapping {
  std::string heading;
  std::string column;
};

struct HeaderRules {
  std::span<const KnownColumn> known;
  std::span<const ColumnMapping> mapped;
  // A time tracker's export: its usual headings are taken by the table of
  // known headings, and a column of no use is left out with one warning
  // listing them all, instead of refusing the file.
  bool tracker_headings = false;
};

// Which field of a row each known column is, from the header row. Names are
// compared without regard to case or the blanks around them.
class Columns {
 public:
  // A column the file does not name, or an empty text for it.
  std::optional<std::size_t> index(std::string_view name) const;
  std::string_view field(const CsvRow& row, std::string_view name) const;
  bool has(std::string_view name) const { return index(name).has_value(); }
  std::size_t count() const { return names_.size(); }

 private:
  friend std::optional<Columns> read_header(const CsvReading& csv, const HeaderRules& rules, ImportNotes& notes);
  std::vector<std::string> names_;  // the column each field of the header is, in its order ("" left out)
};

// The header row checked against the rules: an unknown (unless left out),
// doubled or missing required column refuses the file (notes on line 1), as
// does a --map naming a heading the file lacks or a column the import has
// not. Also refuses a file that is not CSV or has no header row.
std::optional<Columns> read_header(const CsvReading& csv, const HeaderRules& rules, ImportNotes& notes);

// A row with as many fields as the header, else the refusal noted.
bool row_has_every_field(const CsvRow& row, const Columns& columns, ImportNotes& notes);

// A plain decimal number ("12", "-0.5", ".25", "1e3", and "1,5" with a
// decimal comma as a spreadsheet of another locale writes it; blanks around
// it allowed): none for anything else, and for a value beyond a double.
std::optional<double> csv_number(std::string_view field);

// A duration in hours: a number as above, or hours and minutes "1:30", or
// hours, minutes and seconds "01:30:00".
std::optional<double> csv_hours(std::string_view field);

// The field converted to code-page-437 bytes, or the refusal noted with the
// column's name; none then.
std::optional<std::string> cp437_field(const CsvRow& row, const Columns& columns, std::string_view name,
                                       TextEncoding encoding, ImportNotes& notes);

// A stored text shown as the office reads it (UTF-8, padding blanks away).
std::string shown(std::string_view stored);

}  // namespace lx::tools
