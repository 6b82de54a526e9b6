#pragma once
// Reading a CSV file as RFC 4180 writes it (fields quoted where they hold a
// delimiter, a quote or a line end, quotes doubled inside them, CR LF or LF
// line ends), and turning its texts into the code-page-437 bytes the data
// files hold. The structure is read on the raw bytes: the delimiters, a quote
// and the line ends are the same byte in every encoding read here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lx::tools {

// One record of the file: the line it starts on (from 1) and its fields as
// they stand in the file, quotes taken away.
struct CsvRow {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

struct CsvReading {
  std::vector<CsvRow> rows;  // the header first; wholly empty lines are left out
  // The first place where the text is not CSV (an unclosed quote, text after
  // a closing quote, a quote inside an unquoted field): its line and why.
  // The rows before it are read; none after.
  std::optional<CsvRow> broken_at;  // `fields` holds the one reason
};

// A spreadsheet saved in another locale separates its fields with a
// semicolon or a tab instead of a comma.
inline constexpr std::string_view kDelimiters = ",;\t";

CsvReading read_csv(std::string_view text, char delimiter = ',');

// The delimiter the header line uses most (outside quotes); a comma when it
// uses none of them.
char delimiter_of(std::string_view text);

// "comma", "semicolon", "tab" or the character itself; none for another.
std::optional<char> delimiter_named(std::string_view name);

enum class TextEncoding { Utf8, Cp437, Latin1, Cp1252 };

// "utf-8", "cp437", "latin-1", "cp1252" and their usual spellings; none for another.
std::optional<TextEncoding> encoding_named(std::string_view name);

// A field's text as code-page-437 bytes, or why it cannot be: bytes that are
// not UTF-8, or a character code page 437 has no glyph for (control
// characters included: the screens would show them as symbols). The
// typographic dashes, quotes and the ellipsis a word processor puts in become
// the plain characters they stand for, and the euro sign EUR.
struct Cp437Text {
  std::string bytes;
  std::string problem;  // empty when the text converted
};
Cp437Text to_cp437(std::string_view field, TextEncoding encoding);

}  // namespace lx::tools
