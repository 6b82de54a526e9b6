/*
 * Builds the office's five tables as text cells, each column carrying a kind that tells an
 * exporter how to write it. For the clients and the batch, field_columns and field_cells walk the
 * same field layout and pass over the same fields, which keeps cells under their headings. The
 * rates and professionals come from numbered rate records, the history from the posting files.
 * Counts that cannot be read, counted records past a file's end and history problems go into the
 * shared ExportReport while the tables go on. A data directory that is not ready is refused before
 * a table is started.
 */
#include "tools/exports/office_tables.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "records/client_contacts.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/field_codec.h"
#include "records/field_layouts.h"
#include "books/posting_history.h"
#include "records/rate_record.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "records/money.h"
#include "platform/runtime_error.h"

namespace lx::tools {
namespace {

using Row = std::vector<std::string>;

// A table of its header and the kinds of its columns, rows added after.
OfficeTable table_of(std::string name, std::string said_one, std::string said_many,
                     std::vector<std::pair<std::string, ColumnKind>> columns) {
  // The braces fill OfficeTable by position, ending with header, kinds and rows left empty. A
  // member added or moved in the struct must be matched here.
  OfficeTable table{std::move(name), std::move(said_one), std::move(said_many), {}, {}, {}};
  for (auto& [column, kind] : columns) {
    table.header.push_back(std::move(column));
    table.kinds.push_back(kind);
  }
  return table;
}

// Used for figures that keep their stored value; money to the cent goes through data::units_text
// or data::money_text instead.
std::string number_cell(double value, Precision precision) {
  std::string text = bare_number_text(value, precision);
  // ".25" as the run-time writes it; "0.25" as spreadsheets and people write it.
  if (text.starts_with('.')) text.insert(0, "0");
  // The zero goes in after the sign, so "-.5" becomes "-0.5". A text changed by the test above now
  // starts with "0" and cannot match here too.
  if (text.starts_with("-.")) text.insert(1, "0");
  return text;
}

// A stored text as the office reads it: UTF-8, without the blanks (or zero
// bytes) that pad it.
std::string text_cell(std::string_view stored) {
  // Only the view is shortened, and only at its end, so leading blanks stay. Trimming comes before
  // the conversion, on the bytes as stored, and a field of nothing but padding gives an empty
  // cell.
  std::string_view text = stored;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return cp437_to_utf8(text);
}

// The single-precision fields that are money: to the cent as printed, so a
// spreadsheet's column of them reads alike (225.00, not 225).
bool money_field(std::string_view name) {
  // Names are matched exactly. A single-precision field missing from this list gets a Number
  // column and its stored figure, so a new money field has to be added here.
  return name == "hourly_rate" || name == "amount" || name == "markup_amount" || name == "prof_rate" ||
         name == "flag_amount";
}

// With AsPrinted, a money value of 225 is 22500 cents and comes out as "225.00". With AsStored,
// for other fields, or when printed_units gives no value, the cell falls back to the bare number.
std::string single_cell(std::string_view name, float value, CsvFigures figures) {
  if (figures == CsvFigures::AsPrinted && money_field(name)) {
    if (const auto cents = data::printed_units(value, Precision::Single, 2)) return data::units_text(*cents, 2);
  }
  return number_cell(value, Precision::Single);
}

// The kinds accepted here must be the ones field_cells has a case for. A kind added in one place
// alone would shift the later cells away from their headings.
bool meaningful(const data::FieldLayout& field) {
  return field.kind == data::FieldKind::Text || field.kind == data::FieldKind::Single ||
         field.kind == data::FieldKind::Double;
}

// The money among the ledgers' doubles.
bool money_double(std::string_view name) { return name != "last_line" && name != "total_hours"; }

std::vector<std::pair<std::string, ColumnKind>> field_columns(std::string_view first,
                                                              std::span<const data::FieldLayout> fields) {
  // The first column is the record's number, which is not part of the layout; field_cells likewise
  // starts its row with it.
  std::vector<std::pair<std::string, ColumnKind>> columns{{std::string(first), ColumnKind::Number}};
  for (const data::FieldLayout& field : fields) {
    if (!meaningful(field)) continue;
    ColumnKind kind = ColumnKind::Text;
    if (field.kind == data::FieldKind::Single) kind = money_field(field.name) ? ColumnKind::Money : ColumnKind::Number;
    // Of the doubles only last_line and total_hours stay Number, so the hours are rounded to the
    // hundredth by printed_cell but do not get the money format of a spreadsheet.
    if (field.kind == data::FieldKind::Double) kind = money_double(field.name) ? ColumnKind::Money : ColumnKind::Number;
    columns.emplace_back(field.name, kind);
  }
  return columns;
}

// A client's amounts and hours as the screens and printouts show them, to
// the cent (hours to the hundredth, as the financial editor shows them); the
// sheet line is a whole number and stays as it is. A value that prints as no
// number (not finite, beyond a trillion) is written as the file holds it.
std::string printed_cell(const data::FieldLayout& field, double value) {
  // Without this a sheet line of 12 would be written as "12.00".
  if (field.name == std::string_view("last_line")) return number_cell(value, Precision::Double);
  // Hours of 7.5 become 750 hundredths and then "7.50"; an empty result means the value cannot be
  // printed that way and is given unrounded.
  const std::optional<std::int64_t> hundredths = data::printed_units(value, Precision::Double, 2);
  return hundredths ? data::units_text(*hundredths, 2) : number_cell(value, Precision::Double);
}

// Every meaningful field of a record, by its layout; doubles and money as
// printed unless `figures` keeps them as stored.
Row field_cells(std::string_view first, std::span<const data::FieldLayout> fields,
                std::span<const std::uint8_t> record, CsvFigures figures = CsvFigures::AsStored) {
  Row row{std::string(first)};
  for (const data::FieldLayout& field : fields) {
    // Fields are taken in layout order, one cell for each field that field_columns gave a heading.
    switch (field.kind) {
      case data::FieldKind::Text:
        row.push_back(text_cell(data::get_text(record, field.offset, field.width)));
        break;
      case data::FieldKind::Single:
        row.push_back(single_cell(field.name, data::get_single(record, field.offset), figures));
        break;
      case data::FieldKind::Double: {
        const double value = data::get_double(record, field.offset);
        row.push_back(figures == CsvFigures::AsPrinted ? printed_cell(field, value)
                                                       : number_cell(value, Precision::Double));
        break;
      }
      // No cell is pushed, not even an empty one, because field_columns made no column for these
      // kinds.
      default:
        break;
    }
  }
  return row;
}

// Records 1 to `counted` that the file holds; those counted past its end are reported.
std::uint64_t records_present(const data::ReadOnlyFile* file, std::size_t length, int counted, std::string_view name,
                              ExportReport& report) {
  // A file that is not there counts as holding no records, so the result is 0 and the callers'
  // loops from 1 never read from it.
  const std::uint64_t in_file = file == nullptr ? 0 : data::whole_records(file->size(), length);
  // The count is raised to 0 before the cast; a count of -1 would otherwise turn into a huge
  // unsigned number and be reported as missing records.
  const auto wanted = static_cast<std::uint64_t>(std::max(counted, 0));
  if (wanted > in_file) {
    report.left_out.push_back(std::string(name) + ": " + std::to_string(wanted - in_file) +
                              " counted records are not in the file");
  }
  // With 30 counted and 28 in the file, 2 are reported and 28 returned. Records in the file beyond
  // the count are not exported and not reported.
  return std::min(wanted, in_file);
}

// The contact details after the ledger's fields, in the columns the import reads.
constexpr std::string_view kContactColumns[] = {"address_1", "address_2", "address_3", "address_4", "email",
                                                "terms_days"};

// Pushes the same number of cells whether or not the client has contact details, so rows keep
// their width. The address cells must match the address columns in kContactColumns, and the email
// and terms follow in that order.
void add_contact_cells(Row& row, const data::ClientContact* contact) {
  // An address with fewer lines is filled up with empty cells, so the email does not slide into an
  // address column.
  for (std::size_t i = 0; i < data::kAddressLines; ++i) {
    row.push_back(contact != nullptr && i < contact->address.size() ? contact->address[i] : std::string());
  }
  row.push_back(contact != nullptr ? contact->email : std::string());
  // Terms that were never given leave the cell empty, which keeps them apart from terms of 0 days.
  row.push_back(contact != nullptr && contact->terms_days ? std::to_string(*contact->terms_days) : std::string());
}

OfficeTable clients_table(const OfficeView& office, CsvFigures figures, ExportReport& report) {
  auto columns = field_columns("record", data::ledger_fields());
  for (const std::string_view name : kContactColumns) {
    columns.emplace_back(std::string(name), name == "terms_days" ? ColumnKind::Number : ColumnKind::Text);
  }
  OfficeTable table = table_of("clients", "client", "clients", std::move(columns));
  // A damaged count or a contacts problem is noted in the report and does not stop the table.
  if (office.ledger_count.damaged) report.left_out.push_back("LXACCTS.DAT: the ledger count cannot be read");
  if (!office.contacts.problem.empty()) report.left_out.push_back(office.contacts.problem);
  const std::uint64_t present = records_present(office.file(DataFile::Ledgers), data::ClientLedger::kLength,
                                                office.live_count(DataFile::Ledgers), "LXACCTS.DAT", report);
  for (std::uint64_t n = 1; n <= present; ++n) {
    // Record numbers start at 1, and the same number is the row's first cell.
    const data::RecordBytes record = office.ledgers->record(n, data::ClientLedger::kLength);
    Row row = field_cells(std::to_string(n), data::ledger_fields(), record, figures);
    // Contacts are kept by a key made from the file number, not by record number, so the record is
    // decoded to look its client up. The pointer handed on refers to the entry in the office's own
    // map, which is not changed here.
    const auto found = office.contacts.contacts.find(data::contact_key(data::ClientLedger::decode(record).file_number));
    add_contact_cells(row, found == office.contacts.contacts.end() ? nullptr : &found->second);
    table.rows.push_back(std::move(row));
  }
  return table;
}

OfficeTable batch_table(const OfficeView& office, CsvFigures figures, ExportReport& report) {
  auto columns = field_columns("entry", data::entry_fields());
  // The entry's day, month and year also stand in their own columns as stored; this one joins them
  // into a single date. It comes last because its cell is pushed after field_cells.
  columns.emplace_back("date", ColumnKind::Date);
  OfficeTable table = table_of("batch", "entry waiting", "entries waiting", std::move(columns));
  if (office.entry_count.damaged) report.left_out.push_back("LXENTRY.DAT: the entry count cannot be read");
  const std::uint64_t present = records_present(office.file(DataFile::Entries), data::DailyEntry::kLength,
                                                office.live_count(DataFile::Entries), "LXENTRY.DAT", report);
  for (std::uint64_t n = 1; n <= present; ++n) {
    const data::RecordBytes bytes = office.entries->record(n, data::DailyEntry::kLength);
    const data::DailyEntry entry = data::DailyEntry::decode(bytes);
    Row row = field_cells(std::to_string(n), data::entry_fields(), bytes, figures);
    const auto date = data::entry_date(entry.day, entry.month, entry.year);
    // A day, month and year that make no date give an empty cell, which a Date column allows, and
    // the row is kept.
    row.push_back(date ? data::iso_date(*date) : "");
    table.rows.push_back(std::move(row));
  }
  return table;
}

data::RateRecord rate_record(const OfficeView& office, int number) {
  // Without a rates file the callers get a record of zero bytes, so the rates table still has its
  // one row and the professionals table its eight; text_cell strips the zero bytes from the texts.
  if (!office.rates) return data::RateRecord::from_bytes(data::RecordBytes(data::RateRecord::kLength, 0));
  return data::RateRecord::from_bytes(office.rates->record(static_cast<std::uint64_t>(number), data::RateRecord::kLength));
}

OfficeTable rates_table(const OfficeView& office, CsvFigures figures) {
  // The empty wording is a signal: table_said sees that said_many is empty and names the rates
  // instead of counting rows.
  OfficeTable table = table_of("rates", "", "", {{"billing_month", ColumnKind::Text}, {"rate_month", ColumnKind::Text},
                                                 {"rate_year", ColumnKind::Text}, {"mileage_rate", ColumnKind::Number},
                                                 {"markup_percent", ColumnKind::Number},
                                                 {"flag_amount", ColumnKind::Money}, {"default_id", ColumnKind::Text}});
  const data::RateRecord rates = rate_record(office, data::kRatesRecord);
  const auto month = data::first_of_month(rates.rate_month(), rates.rate_year());
  // The first of the month is cut to its first seven characters, so "1994-03-01" gives "1994-03".
  // That is not a full date, hence the Text column. If the stored month and year cannot be read as
  // a month the cell is empty, while the two after it still show what is stored.
  table.rows.push_back({month ? data::iso_date(*month).substr(0, 7) : "", text_cell(rates.rate_month()),
             text_cell(rates.rate_year()), number_cell(rates.mileage_rate(), Precision::Single),
             number_cell(rates.markup_percent(), Precision::Single), single_cell("flag_amount", rates.flag_amount(), figures),
             text_cell(rates.prof_id())});
  return table;
}

// The eight professionals the rates program lists and edits.
OfficeTable professionals_table(const OfficeView& office, CsvFigures figures) {
  OfficeTable table = table_of("professionals", "professional", "professionals",
                               {{"slot", ColumnKind::Number}, {"prof_id", ColumnKind::Text},
                                {"prof_name", ColumnKind::Text}, {"prof_rate", ColumnKind::Money}});
  // The slot is also the number of the rate record read. A slot without a name still gets its row.
  for (int slot = 1; slot <= 8; ++slot) {
    const data::RateRecord record = rate_record(office, slot);
    table.rows.push_back({std::to_string(slot), text_cell(record.prof_id()), text_cell(record.prof_name()),
               single_cell("prof_rate", record.prof_rate(), figures)});
  }
  return table;
}

// The first character of the money text is dropped because the cell has to be a bare figure:
// number_of in the spreadsheet export reads no currency sign and would leave the amount as text.
std::string cents_cell(data::Cents cents) { return data::money_text(cents).erase(0, 1); }

// One row per posting; a transaction without postings (no-charge hours) gets one row of its own.
OfficeTable history_table(const OfficeView& office, ExportReport& report) {
  OfficeTable table = table_of("history", "posting line", "posting lines",
                               {{"transaction", ColumnKind::Number}, {"date", ColumnKind::Date},
                                {"file_number", ColumnKind::Text}, {"description", ColumnKind::Text},
                                {"account", ColumnKind::Text}, {"amount", ColumnKind::Money},
                                {"note", ColumnKind::Text}, {"record", ColumnKind::Number}});
  // An empty table still has its header, so a caller can write it like the others.
  if (!office.resolved.ready()) return table;
  const data::HistoryReading history = data::read_posting_history(office.resolved.directory);
  for (const data::HistoryProblem& problem : history.problems) {
    report.left_out.push_back(data::history_problem_line(problem) + " (left out)");
  }
  std::size_t number = 0;
  for (const data::HistoryTransaction& transaction : history.transactions) {
    // A running number given by this export, counted over the transactions that could be read. It
    // ties the rows of one transaction together and is not the record number in the last column.
    ++number;
    std::string note;
    // The separator goes in only before the second and later comments: "paid" and "late" become
    // "paid; late".
    for (const std::string& comment : transaction.comments) note += (note.empty() ? "" : "; ") + comment;
    const Row first{std::to_string(number), data::iso_date(transaction.date), transaction.code, transaction.description};
    // A record number of 0 means there is none to show, so the cell is left empty.
    const std::string record = transaction.record_no == 0 ? "" : std::to_string(transaction.record_no);
    if (transaction.postings.empty()) {
      Row row = first;
      // Account and amount stay empty to keep the eight columns; the loop over postings below then
      // adds nothing.
      row.insert(row.end(), {"", "", note, record});
      table.rows.push_back(std::move(row));
    }
    for (const data::HistoryPosting& posting : transaction.postings) {
      // Date, code, description, note and record are repeated on every posting's row, so each row
      // can be read or filtered alone. Three postings give three rows with one transaction number.
      Row row = first;
      row.insert(row.end(), {posting.account, cents_cell(posting.amount), note, record});
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

}  // namespace

std::vector<OfficeTable> office_tables(const OfficeView& office, CsvFigures figures, ExportReport& report) {
  if (!office.resolved.ready()) throw RuntimeError(office.resolved.problem.empty() ? "The data directory is not known"
                                                                                   : office.resolved.problem);
  std::vector<OfficeTable> tables;
  // The order here is the order of the sheets in the spreadsheet and of the counts in its report.
  tables.push_back(clients_table(office, figures, report));
  tables.push_back(batch_table(office, figures, report));
  tables.push_back(rates_table(office, figures));
  tables.push_back(professionals_table(office, figures));
  tables.push_back(history_table(office, report));
  return tables;
}

std::string table_said(const OfficeTable& table) {
  if (table.said_many.empty()) return "the rates in force";
  // One row gives "1 client", and no rows give "0 clients".
  return std::to_string(table.rows.size()) + " " + (table.rows.size() == 1 ? table.said_one : table.said_many);
}

}  // namespace lx::tools
