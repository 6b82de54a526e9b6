/*
 * Cuts CSV text into rows, and turns single fields into code page 437. read_csv hands the text to
 * a CsvParser, which goes through it once, byte by byte, and stops at the first fault in the
 * structure, keeping the rows before it. The fields come out in the file's own encoding; to_cp437
 * converts them one at a time, so a character that cannot be converted spoils its field and not
 * the reading. delimiter_of looks no further than the first line end outside quotes, and the two
 * *_named functions turn a user's words into the values the others take.
 */
#include "tools/imports/csv_reader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdio>

#include "platform/cp437.h"

namespace lx::tools {

namespace {

// Serves one read(): the position and the line number are never reset. read_plain and read_quoted
// leave at_ on a delimiter, a line end or the end of the text, and read_row relies on that to
// decide what follows. The text is a view, so it must outlive the parser.
class CsvParser {
 public:
  CsvParser(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);  // a spreadsheet's UTF-8 mark
  }

  CsvReading read() {
    CsvReading reading;
    while (at_ < text_.size()) {
      // The line is taken before the row is read, so a row whose quoted field runs over several
      // lines is known by its first.
      CsvRow row{line_, {}};
      if (!read_row(row)) {
        reading.broken_at = CsvRow{problem_line_, {problem_}};
        return reading;
      }
      // A blank line and a line holding just \"\" both read as one empty field; quoted_last_ tells
      // them apart, and the quoted one is kept as a row.
      const bool empty_line = row.fields.size() == 1 && row.fields.front().empty() && !quoted_last_;
      if (!empty_line) reading.rows.push_back(std::move(row));
    }
    return reading;
  }

 private:
  // Reads text_[at_] without a test, so callers make sure at_ is inside the text. A carriage
  // return counts only with its line feed.
  bool at_line_end() const { return text_[at_] == '\n' || (text_[at_] == '\r' && next_is('\n')); }
  bool next_is(char c) const { return at_ + 1 < text_.size() && text_[at_ + 1] == c; }
  void skip_line_end() {
    if (text_[at_] == '\r') ++at_;
    ++at_;
    ++line_;
  }
  // Returns false so that a reader can note the fault and leave in one statement. The line noted
  // is the value of line_ at that moment.
  bool fail(std::string why) {
    problem_ = std::move(why);
    problem_line_ = line_;
    return false;
  }

  // One record up to its line end (or the end of the text).
  bool read_row(CsvRow& row) {
    for (;;) {
      std::string field;
      quoted_last_ = at_ < text_.size() && text_[at_] == '"';
      if (!(quoted_last_ ? read_quoted(field) : read_plain(field))) return false;
      row.fields.push_back(std::move(field));
      if (at_ >= text_.size()) return true;
      if (text_[at_] == delimiter_) {
        ++at_;
        // "a,b," at the end of the text has three fields, the last one empty. When a line end
        // follows the last comma, the next turn of the loop gives the same empty field.
        if (at_ >= text_.size()) {
          row.fields.emplace_back();
          return true;
        }
        continue;
      }
      skip_line_end();
      return true;
    }
  }

  bool read_plain(std::string& field) {
    while (at_ < text_.size() && text_[at_] != delimiter_ && !at_line_end()) {
      if (text_[at_] == '"') return fail("a quote inside a field that does not begin with one");
      // The loop has already stopped at CR LF, so a carriage return seen here stands alone.
      if (text_[at_] == '\r') return fail("a carriage return without its line feed outside quotes");
      field += text_[at_++];
    }
    return true;
  }

  bool read_quoted(std::string& field) {
    const std::size_t opened_on = line_;
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) {
        // By now line_ has counted to the end of the text. Setting it back makes the fault name
        // the line where the quote was opened, which is where the user has to look.
        line_ = opened_on;
        return fail("a quote opened on this line is never closed");
      }
      const char c = text_[at_++];
      // A line end inside quotes belongs to the field, but must still be counted, or the rows
      // after it would be reported too high up in the file.
      if (c == '\n') ++line_;
      if (c != '"') {
        field += c;
        continue;
      }
      // A doubled quote is one quote of the text: \"a\"\"b\" gives a\"b. This has to be tested
      // before the quote is taken as the closing one.
      if (at_ < text_.size() && text_[at_] == '"') {
        field += '"';
        ++at_;
        continue;
      }
      if (at_ < text_.size() && text_[at_] != delimiter_ && !at_line_end()) {
        return fail("text after the closing quote of a field");
      }
      return true;
    }
  }

  std::string_view text_;
  char delimiter_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  bool quoted_last_ = false;
  std::string problem_;
  std::size_t problem_line_ = 0;
};

// Windows-1252's bytes 0x80 to 0x9F (0 where it has none); the rest are Latin-1's.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What a word processor's typographic characters stand for, in characters
// code page 437 has.
struct NearestText {
  char32_t code_point;
  std::string_view text;
};
// Consulted when code page 437 lacks the character itself. The texts are code-page-437 bytes and
// may be longer than what they replace, so a width has to be checked after the conversion.
constexpr NearestText kNearest[] = {
    {0x2013, "-"},  {0x2014, "-"},  {0x2010, "-"},   {0x2011, "-"},    {0x2212, "-"},  {0x2018, "'"},
    {0x2019, "'"},  {0x201A, "'"},  {0x201C, "\""}, {0x201D, "\""},  {0x201E, "\""}, {0x2026, "..."},
    {0x2039, "<"},  {0x203A, ">"},  {0x2022, "\xF9"}, {0x20AC, "EUR"}, {0x2009, " "},  {0x202F, " "},
};

std::string code_point_name(char32_t code_point) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

// The next code point of UTF-8 text, or none for bytes that are not UTF-8.
std::optional<char32_t> next_utf8(std::string_view text, std::size_t& at) {
  // Expects `at` inside the text. It moves past the character on success and stays where it was on
  // failure.
  const auto lead = static_cast<std::uint8_t>(text[at]);
  int extra = 0;
  char32_t code_point = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms, and bytes from 0xF5
  // up because they would lead past U+10FFFF.
  if (lead >= 0xC2 && lead < 0xE0) {
    extra = 1;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    extra = 3;
    code_point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29, which is U+00E9.
    code_point = (code_point << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are not UTF-8.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[extra] || (code_point >= 0xD800 && code_point < 0xE000) || code_point > 0x10FFFF) {
    return std::nullopt;
  }
  at += static_cast<std::size_t>(extra) + 1;
  return code_point;
}

}  // namespace

CsvReading read_csv(std::string_view text, char delimiter) { return CsvParser(text, delimiter).read(); }

char delimiter_of(std::string_view text) {
  std::size_t counts[3] = {0, 0, 0};
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote flips this twice and so changes nothing. Line ends and delimiters inside
    // quotes are passed over.
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '\n' || c == '\r')) break;
    if (quoted) continue;
    const std::size_t which = kDelimiters.find(c);
    if (which != std::string_view::npos) ++counts[which];
  }
  std::size_t most = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    // Strictly more is needed to win, so a tie goes to the earlier of comma, semicolon and tab,
    // and a line with none of them gives the comma. \"a;b;c,d\" counts 1, 2 and 0 and gives the
    // semicolon.
    if (counts[i] > counts[most]) most = i;
  }
  return kDelimiters[most];
}

std::optional<char> delimiter_named(std::string_view name) {
  if (name == "," || name == "comma") return ',';
  if (name == ";" || name == "semicolon") return ';';
  // Takes the tab itself, and also a backslash followed by t, which is easier to type on a command
  // line.
  if (name == "\t" || name == "\\t" || name == "tab") return '\t';
  return std::nullopt;
}

std::optional<TextEncoding> encoding_named(std::string_view name) {
  std::string lower;
  for (const char c : name) {
    // Hyphens and underscores are dropped and capitals lowered, so "ISO-8859-1" is compared as
    // "iso88591".
    if (c != '-' && c != '_') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (lower == "utf8") return TextEncoding::Utf8;
  if (lower == "cp437" || lower == "ibm437" || lower == "437") return TextEncoding::Cp437;
  if (lower == "latin1" || lower == "iso88591") return TextEncoding::Latin1;
  if (lower == "cp1252" || lower == "windows1252" || lower == "1252") return TextEncoding::Cp1252;
  return std::nullopt;
}

// Stops at the first character that cannot be converted and returns no bytes at all, so a
// half-converted field never gets out.
Cp437Text to_cp437(std::string_view field, TextEncoding encoding) {
  Cp437Text converted;
  for (std::size_t at = 0; at < field.size();) {
    char32_t code_point = 0;
    if (encoding == TextEncoding::Cp437) {
      const auto byte = static_cast<std::uint8_t>(field[at++]);
      // The bytes below 32 are control characters in a text file, whatever
      // glyphs the screen gives them.
      if (byte < 0x20 || byte == 0x7F) return {"", "the control character " + code_point_name(byte)};
      converted.bytes += static_cast<char>(byte);
      continue;
    }
    if (encoding == TextEncoding::Latin1) {
      code_point = static_cast<std::uint8_t>(field[at++]);
    } else if (encoding == TextEncoding::Cp1252) {
      code_point = static_cast<std::uint8_t>(field[at++]);
      if (code_point >= 0x80 && code_point < 0xA0) {
        const char32_t high = kCp1252High[code_point - 0x80];
        // substr(4) leaves the two last digits of a name such as U+0081, so the message says 0x81.
        if (high == 0) return {"", "the byte 0x" + code_point_name(code_point).substr(4) + ", which Windows-1252 leaves unused"};
        code_point = high;
      }
    } else {
      const auto next = next_utf8(field, at);
      if (!next) return {"", "bytes that are not UTF-8 (name the file's code page with --encoding)"};
      code_point = *next;
    }
    // Control characters are kept from the look-up, so they end in the refusal below whatever
    // glyph the page has for their codes.
    const auto byte = code_point >= 0x20 ? cp437_from_unicode(code_point) : std::nullopt;
    const auto nearest = std::find_if(std::begin(kNearest), std::end(kNearest),
                                      [code_point](const NearestText& n) { return n.code_point == code_point; });
    if (!byte && nearest != std::end(kNearest)) {
      converted.bytes += nearest->text;
      continue;
    }
    if (!byte) {
      if (code_point < 0x20 || code_point == 0x7F) return {"", "the control character " + code_point_name(code_point)};
      return {"", "the character " + code_point_name(code_point) + ", which code page 437 has no glyph for"};
    }
    converted.bytes += static_cast<char>(*byte);
  }
  return converted;
}

}  // namespace lx::tools
