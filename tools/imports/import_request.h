#pragma once
// The import's command line, read into what the plans need: what is imported
// from which file, how the file is written (encoding, delimiter, date order,
// headings mapped by hand) and how strictly it is taken. The dry run's hint
// gives the same command back with --apply.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/imports/csv_reader.h"
#include "tools/imports/import_rows.h"

namespace lx::tools {

// How the file writes a date that is not ISO: never guessed from the dates.
enum class DateOrder { Iso, DayMonthYear, MonthDayYear };

struct ImportOptions {
  TextEncoding encoding = TextEncoding::Utf8;
  std::optional<char> delimiter;  // none: found from the header line
  std::vector<ColumnMapping> mapped;
  DateOrder date_order = DateOrder::Iso;
  bool strict = false;      // every warning refuses
  bool month_only = false;  // entries of other months are left out, and counted, instead of refused
};

struct ImportRequest {
  std::string kind;  // "clients" or "entries"
  std::string file;
  bool apply = false;
  ImportOptions options;
  std::vector<std::string> given;  // the words after "import", as given
};

struct ImportRequestReading {
  std::optional<ImportRequest> request;
  std::string problem;  // when there is no request: what is wrong with the words
};

// `words` are those after "import".
ImportRequestReading read_import_request(std::span<const std::string> words);

// The command as given, with --apply: every option repeated, quoted for the shell.
std::string apply_command(const ImportRequest& request);

// The file's rows, in its delimiter.
CsvReading read_import_file(std::string_view text, const ImportOptions& options);

}  // namespace lx::tools
