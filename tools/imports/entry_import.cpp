#include "tools/imports/entry_import.h"

#include <array>
#include <cmath>
#include <string>

#include "records/calendar_date.h"
#include "records/client_lookup.h"
#include "records/entry_value.h"
#include "records/money.h"
#include "records/rate_record.h"
#include "platform/number_text.h"

namespace lx::tools {

namespace {

constexpr std::array<KnownColumn, 12> kColumns{{
    {"day"},  // the day of the month as it would be typed, or
    {"date"},  // an ISO date within the billing month in force
    {"file_number", true},
    {"professional"},  // the identifier; empty for the default
    {"type"},          // empty for T, as at the daily input
    {"source"},
    {"hours"},
    {"amount"},
    {"start_mileage"},
    {"end_mileage"},
    {"subject"},  // for a receipt the check register number
    {"entry"},    // the number an export of the batch gives; the import numbers its own
}};

constexpr std::string_view kTypes = "TMAPNRF";
constexpr double kFewestHours = 0.1;
constexpr double kMostHours = 9.9;
constexpr float kHighMiles = 500;
constexpr std::size_t kSubjectWidth = 30;  // what the batch keeps of a subject

std::string capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// What the daily input's cancel rule does with an answer: REDO, or any
// answer beginning with R, drops the entry being typed.
bool cancels(std::string_view capitalised) { return !capitalised.empty() && capitalised.front() == 'R'; }

class RowReader {
 public:
  RowReader(const CsvRow& row, const Columns& columns, TextEncoding encoding, ImportNotes& notes)
      : row_(row), columns_(columns), encoding_(encoding), notes_(notes), refused_before_(notes.refused) {}

  std::string text(std::string_view column) {
    return cp437_field(row_, columns_, column, encoding_, notes_).value_or("");
  }
  // A figure as the daily input reads what is typed; empty is 0.
  double figure(std::string_view column) {
    const std::string_view field = columns_.field(row_, column);
    if (field.find_first_not_of(' ') == std::string_view::npos) return 0;
    if (!csv_number(field) || !data::fits_single(text_value(field))) {
      refuse(std::string(column) + " \"" + std::string(field) + "\" is not a figure the daily input takes");
      return 0;
    }
    return text_value(field);
  }
  bool given(std::string_view column) const {
    return columns_.field(row_, column).find_first_not_of(' ') != std::string_view::npos;
  }
  void refuse(std::string why) { notes_.refuse(row_.line, std::move(why)); }
  void warn(std::string why) { notes_.warn(row_.line, std::move(why)); }
  bool refused() const { return notes_.refused != refused_before_; }

 private:
  const CsvRow& row_;
  const Columns& columns_;
  TextEncoding encoding_;
  ImportNotes& notes_;
  std::size_t refused_before_;
};

// The day as it is stored: typed, or the day of an ISO date in the billing month.
std::string day_of(RowReader& reader, const RatesInForce& rates) {
  if (reader.given("date")) {
    const std::string date = reader.text("date");
    const auto parsed = data::parse_iso_date(date);
    const auto month = data::first_of_month(rates.month, rates.year);
    if (!parsed) {
      reader.refuse("the date \"" + date + "\" is not a date written as 2026-12-31");
    } else if (!month || parsed->year != month->year || parsed->month != month->month) {
      reader.refuse("the date " + date + " is outside the billing month in force (" + shown(rates.month) + " " +
                    shown(rates.year) + ")");
    } else {
      return std::to_string(parsed->day);
    }
    return {};
  }
  const std::string day = capitals(reader.text("day"));
  const double value = text_value(day);
  if (value < 1 || value > 31) {
    reader.refuse(day.empty() ? "neither a day nor a date is given"
                              : "the day \"" + shown(day) + "\" is not a day of the month (1 to 31)");
  }
  return day.substr(0, 2);
}

// The figures of the entry's type, valued as the daily input values them.
void figures_of(RowReader& reader, ValuedEntry& entry, const data::ClientLedger& client, const RatesInForce& rates,
                double& amount) {
  const char type = entry.type;
  const bool takes_hours = type == 'T' || type == 'N' || type == 'F';
  const bool takes_amount = type == 'M' || type == 'P' || type == 'F' || type == 'R';
  const bool takes_miles = type == 'A';
  for (const auto& [column, taken] : {std::pair<std::string_view, bool>{"hours", takes_hours},
                                      {"amount", takes_amount},
                                      {"start_mileage", takes_miles},
                                      {"end_mileage", takes_miles}}) {
    if (!taken && reader.given(column) && reader.figure(column) != 0) {
      reader.refuse("a " + std::string(1, type) + " entry takes no " + std::string(column));
    }
  }
  if (takes_hours) entry.hours = reader.figure("hours");
  if (takes_amount) amount = reader.figure("amount");
  if (type == 'T') {
    if (!data::fits_single(data::typed_charge('T', entry.hourly_rate, entry.hours, 0))) {
      reader.refuse("the hours at the professional's rate give an amount the batch cannot hold");
    } else if (entry.hours < kFewestHours || entry.hours > kMostHours) {
      reader.warn(bare_number_text(entry.hours, Precision::Double) +
                  " hours, which the daily input questions (outside 0.1 to 9.9)");
    }
  }
  if (type == 'P') {
    entry.markup_amount = data::typed_markup(rates.markup_percent, amount);
    if (!data::fits_single(entry.markup_amount)) reader.refuse("the mark-up of the amount is more than the batch can hold");
  }
  if (type == 'A') {
    const float miles = data::typed_miles(reader.figure("start_mileage"), reader.figure("end_mileage"));
    if (!data::fits_single(miles) || !data::fits_single(static_cast<double>(miles * rates.mileage_rate))) {
      reader.refuse("the mileages give miles or a charge the batch cannot hold");
      return;
    }
    amount = data::typed_mileage_amount(miles, rates.mileage_rate);
    if (miles >= kHighMiles) {
      reader.warn(bare_number_text(miles, Precision::Single) + " miles, which the daily input questions (500 or more)");
    }
    entry.subject = data::mileage_subject(miles);
  }
  if (type == 'R' && std::trunc(amount * 100) != std::trunc(client.balance_due * 100)) {
    reader.warn("a receipt of " + bare_number_text(amount, Precision::Double) + " against a balance due of " +
                bare_number_text(client.balance_due, Precision::Double) + ", which the daily input questions");
  }
}

// One row as a valued entry, or nullopt with its refusals noted.
std::optional<ValuedEntry> entry_of(RowReader& reader, const std::vector<data::FileNumberKey>& index,
                                    std::span<const data::ClientLedger> clients, const RatesInForce& rates) {
  ValuedEntry entry;
  entry.day = day_of(reader, rates);

  const std::string typed_file_number = capitals(reader.text("file_number"));
  int row = 0;
  if (typed_file_number.empty() || typed_file_number == "-1" || typed_file_number == "-2" || cancels(typed_file_number)) {
    reader.refuse("the file number \"" + shown(typed_file_number) + "\" names no client the daily input could find");
  } else if ((row = data::find_by_whole_value(index, typed_file_number)) == 0) {
    reader.refuse("no client has the file number " + shown(typed_file_number));
  }
  const data::ClientLedger client = row == 0 ? data::ClientLedger{} : clients[static_cast<std::size_t>(row - 1)];
  entry.file_number = client.file_number;
  entry.client_name = client.ledger_name;

  std::string professional = capitals(reader.text("professional"));
  if (professional.empty()) professional = rates.default_id;
  const AuditProfessional* found = nullptr;
  if (!cancels(professional)) {
    for (const AuditProfessional& slot : rates.professionals) {
      if (text_value(slot.id) == text_value(professional)) {
        found = &slot;
        break;
      }
    }
  }
  if (found == nullptr) {
    std::string ids;
    for (const AuditProfessional& slot : rates.professionals) ids += (ids.empty() ? "" : ", ") + shown(slot.id.substr(0, 3));
    reader.refuse("the professional \"" + shown(professional) + "\" is none of the eight (" + ids + ")");
  } else {
    entry.associate = found->name;
    entry.hourly_rate = found->hourly_rate;
  }

  std::string type = capitals(reader.text("type"));
  if (type.empty()) type = "T";
  if (type == "I") type = "R";
  if (type.size() != 1 || kTypes.find(type.front()) == std::string_view::npos) {
    reader.refuse("the type \"" + shown(type) + "\" is not one of the seven letters T M A P N R F");
    return std::nullopt;
  }
  entry.type = type.front();

  const std::string source = reader.text("source");
  if (entry.type == 'R') {
    entry.source = "CR";
    if (!source.empty() && capitals(source) != "CR") reader.warn("a receipt's source is always CR, not " + shown(source));
  } else if (cancels(capitals(source))) {
    reader.refuse("the source \"" + shown(source) + "\" begins with R, which drops the entry at the daily input");
  } else {
    entry.source = source.empty() ? "DT" : source;
  }

  double amount = 0;
  figures_of(reader, entry, client, rates, amount);
  const std::string subject = reader.text("subject");
  if (entry.type == 'A' || entry.type == 'R') {
    if (cancels(capitals(subject))) {
      reader.refuse("the subject \"" + shown(subject) + "\" begins with R, which drops a " + type +
                    " entry at the daily input");
    }
    entry.subject = entry.type == 'A' ? entry.subject + subject : data::receipt_subject(typed_file_number, subject);
  } else if (capitals(subject) == "REDO") {
    reader.refuse("the subject REDO drops the entry at the daily input");
  } else {
    entry.subject = subject.empty() ? std::string(data::kNoSubject) : subject;
  }
  if (entry.subject.size() > kSubjectWidth) {
    reader.warn("the subject is kept to its first " + std::to_string(kSubjectWidth) +
                " characters, as the daily input keeps it");
  }
  entry.amount_charged = data::typed_charge(entry.type, entry.hourly_rate, entry.hours, amount);
  // As the daily input asks again: the sheet charges a paid-out cost with its mark-up.
  const double sheet_charge = entry.amount_charged + (entry.type == 'P' ? entry.markup_amount : 0);
  if (!reader.refused() && (!data::keeps_its_cents(entry.amount_charged) || !data::keeps_its_cents(sheet_charge))) {
    reader.refuse("the amount " + bare_number_text(data::keeps_its_cents(entry.amount_charged) ? sheet_charge : entry.amount_charged,
                                                   Precision::Double) +
                  " is " + data::beyond_kept_cents());
  }
  if (entry.type != 'N' && entry.amount_charged <= 0 && !reader.refused()) {
    reader.warn(std::string(entry.amount_charged == 0 ? "a no-charge" : "a negative") +
                " item, which the daily input questions");
  }
  if (reader.refused()) return std::nullopt;
  return entry;
}

}  // namespace

std::span<const KnownColumn> entry_columns() { return kColumns; }

EntryImportPlan plan_entry_import(const CsvReading& csv, TextEncoding encoding,
                                  std::span<const data::ClientLedger> clients, const RatesInForce& rates,
                                  int waiting) {
  EntryImportPlan plan;
  ImportNotes& notes = plan.notes;
  const auto columns = read_header(csv, kColumns, notes);
  if (!columns) return plan;
  if (!columns->has("day") && !columns->has("date")) notes.refuse(csv.rows.front().line, "the column day or date is missing");
  if (clients.empty()) notes.refuse(csv.rows.front().line, "the office has no clients yet: add them first");
  if (notes.refused != 0) return plan;
  const std::vector<data::FileNumberKey> index = data::file_number_index(clients);
  std::vector<ValuedEntry> entries;
  std::vector<int> lines;
  double receipts = 0;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    if (!row_has_every_field(row, *columns, notes)) continue;
    RowReader reader(row, *columns, encoding, notes);
    auto entry = entry_of(reader, index, clients, rates);
    if (!entry) continue;
    const std::size_t number = static_cast<std::size_t>(waiting) + entries.size() + 1;
    notes.add(row.line, ImportNote::Kind::Adds,
              "adds entry " + std::to_string(number) + ": " + std::string(1, entry->type) + " " + shown(entry->file_number) +
                  "  " + shown(entry->client_name) + "  day " + shown(entry->day) + "  " +
                  bare_number_text(entry->amount_charged, Precision::Double));
    if (entry->type == 'R') receipts += entry->amount_charged;
    entries.push_back(std::move(*entry));
    lines.push_back(static_cast<int>(row.line));
  }
  const std::size_t total = static_cast<std::size_t>(waiting) + entries.size();
  if (total > static_cast<std::size_t>(data::kMostEntries)) {
    notes.refuse(csv.rows.back().line, "the batch would hold " + std::to_string(total) + " entries, more than the " +
                                           std::to_string(data::kMostEntries) + " a batch holds: post it first");
  }
  if (notes.refused == 0) {
    plan.entries = std::move(entries);
    plan.lines = std::move(lines);
    plan.receipts = receipts;
  }
  return plan;
}

}  // namespace lx::tools
