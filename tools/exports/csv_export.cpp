// lxtools export csv: each table as RFC 4180 CSV (a header row, CR LF line
// ends, fields quoted where they hold a comma, a quote or a line end), UTF-8,
// dates in ISO 8601.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/field_codec.h"
#include "records/field_layouts.h"
#include "books/posting_history.h"
#include "records/rate_record.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "records/money.h"
#include "platform/office_files.h"
#include "platform/runtime_error.h"
#include "reports/csv_table.h"
#include "tools/exports/csv_export.h"

namespace lx::tools {
namespace {

using Row = CsvRow;

// The files of an export, in the order they are written.
constexpr std::string_view kCsvFileNames[] = {"clients.csv", "batch.csv", "rates.csv", "professionals.csv",
                                              "history.csv"};

std::string number_cell(double value, Precision precision) {
  std::string text = bare_number_text(value, precision);
  // ".25" as the run-time writes it; "0.25" as spreadsheets and people write it.
  if (text.starts_with('.')) text.insert(0, "0");
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

// A stored text as the office reads it: UTF-8, without the blanks (or zero
// bytes) that pad it.
std::string text_cell(std::string_view stored) {
  std::string_view text = stored;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return cp437_to_utf8(text);
}

bool meaningful(const data::FieldLayout& field) {
  return field.kind == data::FieldKind::Text || field.kind == data::FieldKind::Single ||
         field.kind == data::FieldKind::Double;
}

Row field_names(std::string_view first, std::span<const data::FieldLayout> fields) {
  Row row{std::string(first)};
  for (const data::FieldLayout& field : fields) {
    if (meaningful(field)) row.emplace_back(field.name);
  }
  return row;
}

// A client's amounts and hours as the screens and printouts show them, to
// the cent (hours to the hundredth, as the financial editor shows them); the
// sheet line is a whole number and stays as it is. A value that prints as no
// number (not finite, beyond a trillion) is written as the file holds it.
std::string printed_cell(const data::FieldLayout& field, double value) {
  if (field.name == std::string_view("last_line")) return number_cell(value, Precision::Double);
  const std::optional<std::int64_t> hundredths = data::printed_units(value, Precision::Double, 2);
  return hundredths ? data::units_text(*hundredths, 2) : number_cell(value, Precision::Double);
}

// Every meaningful field of a record, by its layout; doubles as printed
// unless `figures` keeps them as stored.
Row field_cells(std::string_view first, std::span<const data::FieldLayout> fields,
                std::span<const std::uint8_t> record, CsvFigures figures = CsvFigures::AsStored) {
  Row row{std::string(first)};
  for (const data::FieldLayout& field : fields) {
    switch (field.kind) {
      case data::FieldKind::Text:
        row.push_back(text_cell(data::get_text(record, field.offset, field.width)));
        break;
      case data::FieldKind::Single:
        row.push_back(number_cell(data::get_single(record, field.offset), Precision::Single));
        break;
      case data::FieldKind::Double: {
        const double value = data::get_double(record, field.offset);
        row.push_back(figures == CsvFigures::AsPrinted ? printed_cell(field, value)
                                                       : number_cell(value, Precision::Double));
        break;
      }
      default:
        break;
    }
  }
  return row;
}

// Records 1 to `counted` that the file holds; those counted past its end are reported.
std::uint64_t records_present(const data::ReadOnlyFile* file, std::size_t length, int counted, std::string_view name,
                              ExportReport& report) {
  const std::uint64_t in_file = file == nullptr ? 0 : data::whole_records(file->size(), length);
  const auto wanted = static_cast<std::uint64_t>(std::max(counted, 0));
  if (wanted > in_file) {
    report.left_out.push_back(std::string(name) + ": " + std::to_string(wanted - in_file) +
                              " counted records are not in the file");
  }
  return std::min(wanted, in_file);
}

CsvTable clients_table(const OfficeView& office, CsvFigures figures, ExportReport& report) {
  CsvTable table(field_names("record", data::ledger_fields()));
  if (office.ledger_count.damaged) report.left_out.push_back("LXACCTS.DAT: the ledger count cannot be read");
  const std::uint64_t present = records_present(office.file(DataFile::Ledgers), data::ClientLedger::kLength,
                                                office.live_count(DataFile::Ledgers), "LXACCTS.DAT", report);
  for (std::uint64_t n = 1; n <= present; ++n) {
    table.add(field_cells(std::to_string(n), data::ledger_fields(),
                          office.ledgers->record(n, data::ClientLedger::kLength), figures));
  }
  return table;
}

CsvTable batch_table(const OfficeView& office, ExportReport& report) {
  Row header = field_names("entry", data::entry_fields());
  header.emplace_back("date");
  CsvTable table(header);
  if (office.entry_count.damaged) report.left_out.push_back("LXENTRY.DAT: the entry count cannot be read");
  const std::uint64_t present = records_present(office.file(DataFile::Entries), data::DailyEntry::kLength,
                                                office.live_count(DataFile::Entries), "LXENTRY.DAT", report);
  for (std::uint64_t n = 1; n <= present; ++n) {
    const data::RecordBytes bytes = office.entries->record(n, data::DailyEntry::kLength);
    const data::DailyEntry entry = data::DailyEntry::decode(bytes);
    Row row = field_cells(std::to_string(n), data::entry_fields(), bytes);
    const auto date = data::entry_date(entry.day, entry.month, entry.year);
    row.push_back(date ? data::iso_date(*date) : "");
    table.add(row);
  }
  return table;
}

data::RateRecord rate_record(const OfficeView& office, int number) {
  if (!office.rates) return data::RateRecord::from_bytes(data::RecordBytes(data::RateRecord::kLength, 0));
  return data::RateRecord::from_bytes(office.rates->record(static_cast<std::uint64_t>(number), data::RateRecord::kLength));
}

CsvTable rates_table(const OfficeView& office) {
  CsvTable table({"billing_month", "rate_month", "rate_year", "mileage_rate", "markup_percent", "flag_amount",
                  "default_id"});
  const data::RateRecord rates = rate_record(office, data::kRatesRecord);
  const auto month = data::first_of_month(rates.rate_month(), rates.rate_year());
  table.add({month ? data::iso_date(*month).substr(0, 7) : "", text_cell(rates.rate_month()),
             text_cell(rates.rate_year()), number_cell(rates.mileage_rate(), Precision::Single),
             number_cell(rates.markup_percent(), Precision::Single), number_cell(rates.flag_amount(), Precision::Single),
             text_cell(rates.prof_id())});
  return table;
}

// The eight professionals the rates program lists and edits.
CsvTable professionals_table(const OfficeView& office) {
  CsvTable table({"slot", "prof_id", "prof_name", "prof_rate"});
  for (int slot = 1; slot <= 8; ++slot) {
    const data::RateRecord record = rate_record(office, slot);
    table.add({std::to_string(slot), text_cell(record.prof_id()), text_cell(record.prof_name()),
               number_cell(record.prof_rate(), Precision::Single)});
  }
  return table;
}

std::string cents_cell(data::Cents cents) { return data::money_text(cents).erase(0, 1); }

// One row per posting; a transaction without postings (no-charge hours) gets one row of its own.
CsvTable history_table(const OfficeView& office, ExportReport& report) {
  CsvTable table({"transaction", "date", "file_number", "description", "account", "amount", "note", "record"});
  if (!office.resolved.ready()) return table;
  const data::HistoryReading history = data::read_posting_history(office.resolved.directory);
  for (const data::HistoryProblem& problem : history.problems) {
    report.left_out.push_back(data::history_problem_line(problem) + " (left out)");
  }
  std::size_t number = 0;
  for (const data::HistoryTransaction& transaction : history.transactions) {
    ++number;
    std::string note;
    for (const std::string& comment : transaction.comments) note += (note.empty() ? "" : "; ") + comment;
    const Row first{std::to_string(number), data::iso_date(transaction.date), transaction.code, transaction.description};
    const std::string record = transaction.record_no == 0 ? "" : std::to_string(transaction.record_no);
    if (transaction.postings.empty()) {
      Row row = first;
      row.insert(row.end(), {"", "", note, record});
      table.add(row);
    }
    for (const data::HistoryPosting& posting : transaction.postings) {
      Row row = first;
      row.insert(row.end(), {posting.account, cents_cell(posting.amount), note, record});
      table.add(row);
    }
  }
  return table;
}

std::string rows_said(std::size_t rows, std::string_view one, std::string_view many) {
  return std::to_string(rows) + " " + std::string(rows == 1 ? one : many);
}

}  // namespace

ExportReport export_csv(const OfficeView& office, const std::filesystem::path& folder, CsvFigures figures) {
  if (!office.resolved.ready()) throw RuntimeError(office.resolved.problem.empty() ? "The data directory is not known"
                                                                                   : office.resolved.problem);
  files::ensure_folders(folder);

  ExportReport report;
  const auto write = [&](std::string_view name, const CsvTable& table, const std::string& said) {
    try {
      files::replace_file(folder / name, table.text());
    } catch (const RuntimeError& refusal) {
      // What is there of the export, and what is not: the files before this one are whole.
      std::string written;
      for (const std::string_view done : kCsvFileNames) {
        if (done == name) break;
        written += (written.empty() ? "" : ", ") + std::string(done);
      }
      throw RuntimeError(std::string(refusal.what()) + ". " +
                         (written.empty() ? std::string("Nothing was written") : "Written whole: " + written) + "; " +
                         std::string(name) + " and the files after it were not: run the export again.");
    }
    report.written.push_back((folder / name).string() + "  " + said);
  };
  const CsvTable clients = clients_table(office, figures, report);
  write(kCsvFileNames[0], clients, rows_said(clients.data_rows(), "client", "clients"));
  const CsvTable batch = batch_table(office, report);
  write(kCsvFileNames[1], batch, rows_said(batch.data_rows(), "entry waiting", "entries waiting"));
  write(kCsvFileNames[2], rates_table(office), "the rates in force");
  write(kCsvFileNames[3], professionals_table(office), "8 professionals");
  const CsvTable history = history_table(office, report);
  write(kCsvFileNames[4], history, rows_said(history.data_rows(), "posting line", "posting lines"));
  return report;
}

}  // namespace lx::tools
