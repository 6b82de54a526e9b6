/*
 * Settles which field of a CSV row belongs to which known column, and reads single fields as
 * numbers, hours or stored text. read_header comes first: it weighs each heading's claim to a
 * column and builds the Columns that the row functions look fields up in by name. Problems with
 * the header, a row's field count or its text go into the shared ImportNotes, whose count of
 * refusals also decides whether read_header gives a result. The number readers leave the notes
 * alone and answer none, so their caller has to report the bad field.
 */
#include "tools/imports/import_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "records/field_codec.h"
#include "platform/cp437.h"
#include "reports/csv_table.h"
#include "tools/imports/known_headings.h"

namespace lx::tools {

namespace {

// Lowers ASCII letters only; other bytes stay as they are, so an accented letter in a heading has
// to match in its case too.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

}  // namespace

// The kind is changed before the counting, so under strict a warning adds to refused and not to
// warnings.
void ImportNotes::add(std::size_t line, ImportNote::Kind kind, std::string text) {
  if (kind == ImportNote::Kind::Warning && strict) {
    kind = ImportNote::Kind::Refused;
    text += " (--strict)";
  }
  if (kind == ImportNote::Kind::Refused) ++refused;
  if (kind == ImportNote::Kind::Warning) ++warnings;
  notes.push_back({line, kind, std::move(text)});
}

std::optional<std::size_t> Columns::index(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

// A column the file lacks and a row too short for it both give an empty view, the same as an empty
// field; index tells a missing column apart. The view points into the row, which must outlive it.
std::string_view Columns::field(const CsvRow& row, std::string_view name) const {
  const auto at = index(name);
  if (!at || *at >= row.fields.size()) return {};
  return row.fields[*at];
}

namespace {

// Which column each heading of the header is, before the doubles are settled.
struct Claim {
  std::string column;    // "" for a heading of no use
  std::size_t rank = 0;  // 0: named by --map or by its own name; else its place in the table of headings
};

// Expects the heading trimmed and lowered. A mapping by hand comes before the column's own name,
// and that before the table of headings, so mapping "notes" to nothing leaves it out even where
// notes is a known column.
Claim claim_of(const std::string& heading, const HeaderRules& rules) {
  for (const ColumnMapping& mapping : rules.mapped) {
    if (lower(data::trimmed(mapping.heading)) == heading) return {lower(data::trimmed(mapping.column)), 0};
  }
  if (std::any_of(rules.known.begin(), rules.known.end(), [&heading](const KnownColumn& c) { return c.name == heading; })) {
    return {heading, 0};
  }
  if (rules.tracker_headings) {
    if (const auto match = known_heading(heading)) return {std::string(match->column), match->rank};
  }
  return {};
}

std::string known_names(std::span<const KnownColumn> known) {
  std::string names;
  for (const KnownColumn& column : known) names += (names.empty() ? "" : ", ") + std::string(column.name);
  return names;
}

}  // namespace

std::optional<Columns> read_header(const CsvReading& csv, const HeaderRules& rules, ImportNotes& notes) {
  if (csv.broken_at) notes.refuse(csv.broken_at->line, "not CSV: " + csv.broken_at->fields.front());
  if (csv.rows.empty()) {
    if (!csv.broken_at) notes.refuse(1, "the file has no header row naming its columns");
    return std::nullopt;
  }
  const CsvRow& header = csv.rows.front();
  // Counted after the note on broken CSV, so a file that breaks further down still has its header
  // judged by itself, and Columns can come back although something was refused.
  const std::size_t refused_before = notes.refused;
  std::vector<std::string> headings;
  for (const std::string& field : header.fields) headings.push_back(lower(data::trimmed(field)));
  for (const ColumnMapping& mapping : rules.mapped) {
    const std::string heading = lower(data::trimmed(mapping.heading));
    if (std::find(headings.begin(), headings.end(), heading) == headings.end()) {
      notes.refuse(header.line, "--map names the column \"" + mapping.heading + "\", which the file does not have");
    }
    const std::string column = lower(data::trimmed(mapping.column));
    // An empty column is let through: it is how a heading is mapped to nothing.
    if (!column.empty() && std::none_of(rules.known.begin(), rules.known.end(),
                                        [&column](const KnownColumn& c) { return c.name == column; })) {
      notes.refuse(header.line, "--map gives \"" + mapping.heading + "\" the column \"" + mapping.column +
                                    "\", which is none of " + known_names(rules.known));
    }
  }
  // All claims are gathered before any is settled, because a better one may stand further right.
  std::vector<Claim> claims;
  for (const std::string& heading : headings) claims.push_back(claim_of(heading, rules));

  Columns columns;
  std::string left_out;
  bool known_listed = false;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    const Claim& claim = claims[i];
    const std::string& field = header.fields[i];
    std::string column = claim.column;
    if (column.empty()) {
      // Tracker exports and headings mapped to nothing are gathered for one warning below; in
      // other files an unknown heading is refused, and the first such refusal lists the known
      // names.
      if (rules.tracker_headings || std::any_of(rules.mapped.begin(), rules.mapped.end(), [&](const ColumnMapping& m) {
            return lower(data::trimmed(m.heading)) == headings[i];
          })) {
        left_out += (left_out.empty() ? "\"" : ", \"") + field + "\"";
      } else {
        notes.refuse(header.line, "the column \"" + field + "\" is not one this import knows" +
                                      (known_listed ? "" : " (it knows " + known_names(rules.known) +
                                                               "; --map names another heading as one of them)"));
        known_listed = true;
      }
      // The empty name holds the place, so that positions in names_ keep matching those of a row's
      // fields.
      columns.names_.emplace_back();
      continue;
    }
    // The column's best claim takes it; the file's other headings for it are left out.
    std::size_t best = i;
    // Only a strictly lower rank displaces heading i. With ranks 2 and 1 for one column, the first
    // is left out and the second takes it; with two equal best ranks both stay best, and the
    // second is refused below as named twice.
    for (std::size_t j = 0; j < claims.size(); ++j) {
      if (claims[j].column == column && claims[j].rank < claims[best].rank) best = j;
    }
    if (best != i) {
      left_out += (left_out.empty() ? "\"" : ", \"") + field + "\" (" + column + " from \"" + header.fields[best] + "\")";
      column.clear();
    } else if (columns.has(column)) {
      notes.refuse(header.line, "the column " + column + " is named twice");
    }
    columns.names_.push_back(column);
  }
  for (const KnownColumn& column : rules.known) {
    if (column.required && !columns.has(column.name)) notes.refuse(header.line, "the column " + std::string(column.name) + " is missing");
  }
  // Comes before the refusals are compared, so a warning that strict has turned into a refusal
  // stops the header too.
  if (!left_out.empty()) notes.warn(header.line, "left out the columns this import has no use for: " + left_out);
  if (notes.refused != refused_before) return std::nullopt;
  return columns;
}

// Too many fields are refused as well as too few: an unquoted comma inside a text would otherwise
// shift the fields after it into the wrong columns.
bool row_has_every_field(const CsvRow& row, const Columns& columns, ImportNotes& notes) {
  if (row.fields.size() == columns.count()) return true;
  notes.refuse(row.line, std::to_string(row.fields.size()) + (row.fields.size() == 1 ? " field" : " fields") +
                             " where the header names " + std::to_string(columns.count()));
  return false;
}

std::optional<double> csv_number(std::string_view field) {
  std::string decimal(data::trimmed(field));
  // One comma and no point: the decimal comma of another locale.
  if (std::count(decimal.begin(), decimal.end(), ',') == 1 && decimal.find('.') == std::string::npos) {
    // "1,5" becomes 1.5, while "1.234,50" has a point, keeps its comma and is refused by the
    // character check below.
    decimal[decimal.find(',')] = '.';
  }
  std::string_view text = decimal;
  // from_chars takes a leading minus but not a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Only digits, one point, a sign and an exponent: no "nan", "inf" or hex.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  if (!plain) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number has to use up the whole text: "1.2.3" stops after 1.2 and is refused. So is a value
  // out of a double's range, such as 1e999.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A text without a colon is decimal hours. Otherwise each part is divided by its unit, 1, 60 or
// 3600: 1:30:36 gives 1 + 0.5 + 0.01 = 1.51. A sign is no digit, so -1:30 is refused.
std::optional<double> csv_hours(std::string_view field) {
  const std::string_view text = data::trimmed(field);
  if (text.find(':') == std::string_view::npos) return csv_number(text);
  // h:mm or h:mm:ss, the minutes and seconds two digits below 60.
  double hours = 0;
  double unit = 1;
  std::size_t at = 0;
  // The bound is <= so that "1:" gets one more pass, whose empty part refuses it. After a last
  // part with digits, at is one past the size and the loop ends.
  for (int part = 0; at <= text.size(); ++part) {
    const std::size_t end = std::min(text.find(':', at), text.size());
    const std::string_view digits = text.substr(at, end - at);
    if (digits.empty() || part > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    int value = 0;
    // The result goes unchecked because the part holds only digits, and one long enough to
    // overflow an int is refused by the length checks that follow.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (part > 0 && (digits.size() != 2 || value >= 60)) return std::nullopt;
    if (part == 0 && digits.size() > 4) return std::nullopt;
    hours += value / unit;
    unit *= 60;
    at = end + 1;
  }
  return hours;
}

// None means the row has already been refused with a note naming the column, so the caller needs
// no second one.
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

// Trailing blanks and zero bytes are cut, in any mix, before the conversion; leading blanks stay.
std::string shown(std::string_view stored) {
  while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\0')) stored.remove_suffix(1);
  return cp437_to_utf8(stored);
}

}  // namespace lx::tools
