/*
 * Turns the words after "import" into a request, or into one message saying what is wrong with
 * them, and turns a request back into a shell command. read_import_request goes through the words
 * once, hands option values to small readers that answer none for what they don't know, and stops
 * at the first problem. The words are also kept as given, and apply_command works from that copy
 * rather than from the parsed options. read_import_file then splits the file's text by the
 * options' delimiter.
 */
#include "tools/imports/import_request.h"

#include <algorithm>

namespace lx::tools {

namespace {

// Separators are dropped and ASCII letters raised first, so dd/mm/yyyy, DD-MM-YYYY and ddmmyyyy
// all compare as DDMMYYYY.
std::optional<DateOrder> date_order_named(std::string_view name) {
  std::string order;
  for (const char c : name) {
    if (c == '/' || c == '.' || c == '-') continue;
    order += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (order == "YYYYMMDD" || order == "ISO") return DateOrder::Iso;
  if (order == "DDMMYYYY") return DateOrder::DayMonthYear;
  if (order == "MMDDYYYY") return DateOrder::MonthDayYear;
  return std::nullopt;
}

// "Start date=date,Duration (decimal)=hours"; none when a part has no "=".
std::optional<std::vector<ColumnMapping>> mappings_of(std::string_view text) {
  std::vector<ColumnMapping> mapped;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(','), text.size());
    const std::string_view part = text.substr(0, end);
    // The last "=" parts the pair, so a heading may hold one itself: "a=b=date" maps "a=b" to
    // date. An empty heading fails, but an empty column passes: read_header takes "Notes=" as
    // leaving that column out.
    const std::size_t equals = part.rfind('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    mapped.push_back({std::string(part.substr(0, equals)), std::string(part.substr(equals + 1))});
    // The last part has no comma after it, so end is already the text's size and end + 1 would run
    // past it.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  if (mapped.empty()) return std::nullopt;
  return mapped;
}

bool plain_for_the_shell(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_./,=:+@%").find(c) != std::string_view::npos;
  });
}

std::string shell_word(const std::string& word) {
  if (plain_for_the_shell(word)) return word;
  std::string quoted = "'";
  // A quote can't stand inside single quotes, so each one closes them, is escaped and reopens
  // them: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ImportRequestReading read_import_request(std::span<const std::string> words) {
  ImportRequest request;
  request.given.assign(words.begin(), words.end());
  ImportOptions& options = request.options;
  std::vector<std::string> plain;
  const auto problem = [](std::string text) { return ImportRequestReading{std::nullopt, std::move(text)}; };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--apply") {
      request.apply = true;
      continue;
    }
    if (word == "--strict") {
      options.strict = true;
      continue;
    }
    if (word == "--month") {
      options.month_only = true;
      continue;
    }
    // A lone "-" counts as a plain word; "--" comes in here to be refused as an unknown option,
    // like "-x".
    if (!word.starts_with("--") || word == "--") {
      if (word.starts_with("-") && word != "-") return problem("unknown option '" + word + "'");
      plain.push_back(word);
      continue;
    }
    // An option with a value: --name VALUE or --name=VALUE.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    std::string value;
    if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      // Takes the next word whatever it looks like, and moves i on so the loop doesn't read it
      // again.
      value = words[++i];
    } else if (name == "--encoding" || name == "--delimiter" || name == "--date-format" || name == "--map") {
      return problem("the option '" + name + "' needs a value");
    }
    if (name == "--encoding") {
      const auto encoding = encoding_named(value);
      if (!encoding) return problem("the encoding '" + value + "' is none of utf-8, cp1252, latin-1 and cp437");
      options.encoding = *encoding;
    } else if (name == "--delimiter") {
      const auto delimiter = delimiter_named(value);
      if (!delimiter) return problem("the delimiter '" + value + "' is none of comma, semicolon and tab");
      options.delimiter = *delimiter;
    } else if (name == "--date-format") {
      const auto order = date_order_named(value);
      if (!order) return problem("the date format '" + value + "' is none of YYYY-MM-DD, DD/MM/YYYY and MM/DD/YYYY");
      options.date_order = *order;
    } else if (name == "--map") {
      const auto mapped = mappings_of(value);
      if (!mapped) return problem("--map takes HEADING=COLUMN pairs parted by commas, not '" + value + "'");
      // Repeated --map options add up, where a repeated --encoding, --delimiter or --date-format
      // keeps its last value.
      options.mapped.insert(options.mapped.end(), mapped->begin(), mapped->end());
    } else {
      return problem("unknown option '" + word + "'");
    }
  }
  if (plain.size() != 2 || (plain[0] != "clients" && plain[0] != "entries")) {
    return problem("give what and the file: import clients FILE.csv, or import entries FILE.csv");
  }
  request.kind = plain[0];
  request.file = plain[1];
  return {std::move(request), {}};
}

std::string apply_command(const ImportRequest& request) {
  std::string command = "lxtools import";
  for (const std::string& word : request.given) {
    // Dropped wherever it stood, since it is put once at the end.
    if (word != "--apply") command += " " + shell_word(word);
  }
  return command + " --apply";
}

CsvReading read_import_file(std::string_view text, const ImportOptions& options) {
  return read_csv(text, options.delimiter.value_or(delimiter_of(text)));
}

}  // namespace lx::tools
