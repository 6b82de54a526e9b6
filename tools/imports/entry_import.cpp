/*
 * Turns the rows of a CSV into the valued entries that typing them at the daily input would give,
 * and notes what that input would question or drop. plan_entry_import checks the header, builds
 * one index of the file numbers, and gives every complete row to entry_of through a RowReader.
 * There the day comes first, then client, professional and type, because the figures, the subject
 * and the charge depend on them. Refusals and warnings share one ImportNotes; a warning lets the
 * row through, while one refusal anywhere leaves the plan without entries. Rows dated in another
 * month are counted and told together at the end.
 */
#include "tools/imports/entry_import.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "records/calendar_date.h"
#include "records/client_lookup.h"
#include "records/entry_value.h"
#include "records/money.h"
#include "records/rate_record.h"
#include "platform/number_text.h"

namespace lx::tools {

namespace {

// day and date are both optional here because either will do; plan_entry_import checks that at
// least one is there.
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
// Both bounds are within the range: 0.1 and 9.9 hours pass without a word, and hours outside them
// bring a warning, not a refusal.
constexpr double kFewestHours = 0.1;
constexpr double kMostHours = 9.9;
constexpr float kHighMiles = 500;
constexpr std::size_t kSubjectWidth = 30;  // what the batch keeps of a subject

// Raises a to z and leaves other bytes alone, accented letters of code page 437 included.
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

// One row with what is needed to read it and to report on it. Its methods note a fault and hand
// back an empty text or 0, so the caller can go on to the next field and ask refused() once at the
// end. It keeps references, so the row, columns, options and notes must outlive it.
class RowReader {
 public:
  // The count of refusals is taken here, so faults noted before the reader is made are not held
  // against the row by refused().
  RowReader(const CsvRow& row, const Columns& columns, const ImportOptions& options, ImportNotes& notes)
      : row_(row), columns_(columns), options_(options), notes_(notes), refused_before_(notes.refused) {}

  const ImportOptions& options() const { return options_; }

  std::string text(std::string_view column) {
    // A field that cannot be converted reads as empty, the same as an empty cell; callers that
    // must tell them apart ask refused().
    return cp437_field(row_, columns_, column, options_.encoding, notes_).value_or("");
  }
  // A figure as the daily input reads what is typed; empty is 0.
  // Hours also as 1:30 or 01:30:00.
  double figure(std::string_view column) {
    const std::string_view field = columns_.field(row_, column);
    if (field.find_first_not_of(' ') == std::string_view::npos) return 0;
    const auto value = column == "hours" ? csv_hours(field) : csv_number(field);
    // A number that does not fit a single is refused like text that is no number. The 0 returned
    // only lets the later checks run; the row is refused already.
    if (!value || !data::fits_single(*value)) {
      refuse(std::string(column) + " \"" + std::string(field) + "\" is not a figure the daily input takes");
      return 0;
    }
    return *value;
  }
  // A cell of blanks counts as not given. This looks at the raw field, so asking notes nothing.
  bool given(std::string_view column) const {
    return columns_.field(row_, column).find_first_not_of(' ') != std::string_view::npos;
  }
  void refuse(std::string why) { notes_.refuse(row_.line, std::move(why)); }
  void warn(std::string why) { notes_.warn(row_.line, std::move(why)); }
  bool refused() const { return notes_.refused != refused_before_; }

 private:
  const CsvRow& row_;
  const Columns& columns_;
  const ImportOptions& options_;
  ImportNotes& notes_;
  std::size_t refused_before_;
};

// A date as the file writes it: ISO, or in the order --date-format names.
// A time of day after it ("2027-01-05 09:30") is not the import's concern.
std::optional<data::CalendarDate> date_of(std::string_view text, DateOrder order) {
  // Cuts at the first blank or T. Without one, find_first_not_of's npos is brought down to the
  // text's length and the whole text stays.
  text = text.substr(0, std::min(text.find_first_of(" T"), text.size()));
  if (order == DateOrder::Iso) return data::parse_iso_date(text);
  std::array<std::string_view, 3> parts;
  for (std::size_t part = 0; part < 3; ++part) {
    const std::size_t end = std::min(text.find_first_of("/.-"), text.size());
    parts[part] = text.substr(0, end);
    // The first two parts must end at a separator, so "31/12" is no date. The third may end with
    // the text.
    if (part < 2 && end == text.size()) return std::nullopt;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  const std::string_view day = order == DateOrder::DayMonthYear ? parts[0] : parts[1];
  const std::string_view month = order == DateOrder::DayMonthYear ? parts[1] : parts[0];
  // The year needs four digits, so its century is never guessed. The lengths checked here are also
  // what keeps 2 - digits.size() below from wrapping round.
  if (parts[2].size() != 4 || day.empty() || day.size() > 2 || month.empty() || month.size() > 2) return std::nullopt;
  const auto two = [](std::string_view digits) { return std::string(2 - digits.size(), '0') + std::string(digits); };
  // "5.1.2027" in day-month order is put together as "2027-01-05", so both orders end in the same
  // parser as an ISO date.
  return data::parse_iso_date(std::string(parts[2]) + "-" + two(month) + "-" + two(day));
}

std::string_view order_said(DateOrder order) {
  switch (order) {
    case DateOrder::Iso: return "2026-12-31";
    case DateOrder::DayMonthYear: return "31/12/2026 (--date-format DD/MM/YYYY)";
    case DateOrder::MonthDayYear: return "12/31/2026 (--date-format MM/DD/YYYY)";
  }
  return "";
}

// A date of another month than the billing month: its year and month.
struct OtherMonth {
  int year = 0;
  int month = 0;
  // Compares the year and then the month, which makes this usable as a map key and lists the
  // months in order of time.
  auto operator<=>(const OtherMonth&) const = default;
};

// The day as it is stored: typed, or the day of a date in the billing month.
std::string day_of(RowReader& reader, const RatesInForce& rates, std::optional<OtherMonth>& other_month) {
  // A date wins over a day when the row has both; the day column is then not looked at.
  if (reader.given("date")) {
    const std::string date = reader.text("date");
    const auto parsed = date_of(date, reader.options().date_order);
    const auto month = data::first_of_month(rates.month, rates.year);
    if (!parsed) {
      // The hint about --date-format is given only when ISO was expected and the text has a slash
      // or a point, the sign of a date written in another order.
      const bool slashed = reader.options().date_order == DateOrder::Iso && date.find_first_of("/.") != std::string::npos;
      reader.refuse("the date \"" + shown(date) + "\" is not a date written as " +
                    std::string(order_said(reader.options().date_order)) +
                    (slashed ? "; name the order of its day and month with --date-format DD/MM/YYYY or MM/DD/YYYY" : ""));
    } else if (!month || parsed->year != month->year || parsed->month != month->month) {
      // Not a refusal: other_month is set and the caller counts the row. A billing month that
      // cannot be made out from the rates sends every readable date here.
      other_month = OtherMonth{parsed->year, parsed->month};
    } else {
      // Written without a leading zero, so the fifth is "5".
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
  // Two characters are kept of what was typed, which is room for any day up to 31. After a refusal
  // the value no longer matters.
  return day.substr(0, 2);
}

std::string trimmed_capitals(std::string_view text) { return capitals(data::trimmed(text)); }

// A slot's identifier or name as the rates keep it: empty for an unused slot,
// which the erase fills with underscores.
std::string slot_text(std::string_view text) {
  const std::string kept = trimmed_capitals(text);
  return kept.find_first_not_of('_') == std::string::npos ? std::string() : kept;
}

// The records whose text `of` gives is `given` exactly, else those it
// begins with; the daily input's own look-up comes before.
template <typename Item, typename Text>
std::vector<const Item*> named(std::span<const Item> items, const std::string& given, Text of) {
  // Both lists are filled in one pass, and an exact name wins: with SMITH and SMITHSON on hand,
  // "SMITH" gives the first alone, while "SMI" gives both and leaves the choice to the caller. The
  // pointers lead into `items`, so that must stay in place while they are used.
  std::vector<const Item*> exact;
  std::vector<const Item*> beginning;
  for (const Item& item : items) {
    const std::string name = slot_text(of(item));
    if (name.empty()) continue;
    if (name == given) exact.push_back(&item);
    if (name.starts_with(given)) beginning.push_back(&item);
  }
  return exact.empty() ? beginning : exact;
}

// The client of the row: by file number as the daily input finds it (a text
// beginning with a figure), by a file number as stored, or by name (exact,
// or a unique beginning); none with the refusal noted.
const data::ClientLedger* client_of(RowReader& reader, const std::string& typed,
                                    const std::vector<data::FileNumberKey>& index,
                                    std::span<const data::ClientLedger> clients) {
  // These answers are turned away before any look-up, even if a client's name begins with R. Such
  // a client has to be given by a file number that begins with a figure.
  if (typed.empty() || typed == "-1" || typed == "-2" || cancels(typed)) {
    reader.refuse("the file number \"" + shown(typed) + "\" names no client the daily input could find");
    return nullptr;
  }
  // The first character decides the way: a digit, sign or point leads to the look-up by value and
  // nowhere else, so a name that begins with a digit is not searched for.
  const bool a_figure = std::string_view("0123456789+-.").find(typed.front()) != std::string_view::npos;
  if (a_figure) {
    const int row = data::find_by_whole_value(index, typed);
    if (row == 0) reader.refuse("no client has the file number " + shown(typed));
    // The index gives rows from 1 and uses 0 for none, hence the step back by one.
    return row == 0 ? nullptr : &clients[static_cast<std::size_t>(row - 1)];
  }
  const std::string given = trimmed_capitals(typed);
  // File numbers are compared before names, so a text that is one client's number and the
  // beginning of another's name gives the first.
  for (const data::ClientLedger& client : clients) {
    if (trimmed_capitals(client.file_number) == given) return &client;
  }
  const auto found = named(clients, given, [](const data::ClientLedger& c) { return std::string_view(c.ledger_name); });
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    reader.refuse("no client has the file number or a name beginning " + shown(typed));
  } else {
    // Lists every client that fits, each with its file number, since that is what the user must
    // put in the row to settle it.
    std::string candidates;
    for (const data::ClientLedger* client : found) {
      candidates += (candidates.empty() ? "" : ", ") + shown(client->file_number) + " " + shown(client->ledger_name);
    }
    reader.refuse("the client \"" + shown(typed) + "\" could be any of " + std::to_string(found.size()) + ": " +
                  candidates + "; give the file number");
  }
  return nullptr;
}

// The professional of the row: by identifier, or by name (exact, a unique
// beginning, or one word of the row's text being the whole name, as a
// tracker's "Ann Smith" is SMITH); none with the refusal noted.
const AuditProfessional* professional_of(RowReader& reader, const std::string& typed, const RatesInForce& rates) {
  // Tries the identifiers, then whole names or beginnings, then single words of the row's text. A
  // later step runs only when the earlier ones found nobody, so an identifier beats a name that
  // looks like it.
  const std::span<const AuditProfessional> slots(rates.professionals);
  const std::string given = trimmed_capitals(typed);
  const bool a_figure = !given.empty() && given.front() >= '0' && given.front() <= '9';
  // A text beginning with R is not tried as an identifier, because as an answer it would cancel
  // the entry. It goes on to the names, so ROSS can still be found as a name.
  if (!cancels(given)) {
    for (const AuditProfessional& slot : slots) {
      const std::string id = slot_text(slot.id);
      if (id.empty()) continue;
      // When the text begins with a digit the values are compared too, so the same number written
      // another way finds its slot.
      if (id == given || (a_figure && text_value(slot.id) == text_value(given))) return &slot;
    }
  }
  std::vector<const AuditProfessional*> found;
  if (!a_figure && !given.empty()) {
    found = named(slots, given, [](const AuditProfessional& p) { return std::string_view(p.name); });
    if (found.empty()) {
      for (const AuditProfessional& slot : slots) {
        const std::string name = slot_text(slot.name);
        if (name.empty()) continue;
        // The blanks on both sides hold the match to whole words: \" ANN SMITH \" contains \"
        // SMITH \", but \" ANN SMITHSON \" does not.
        const std::string words = " " + given + " ";
        if (words.find(" " + name + " ") != std::string::npos) found.push_back(&slot);
      }
    }
  }
  if (found.size() == 1) return found.front();
  // The identifiers in use are put into the refusal, so the user can correct the row without
  // looking up the rates. Unused slots are left out.
  std::string known;
  for (const AuditProfessional& slot : slots) {
    if (slot_text(slot.id).empty()) continue;
    known += (known.empty() ? "" : ", ") + shown(slot.id.substr(0, 3)) + " " + shown(slot.name);
  }
  if (found.empty()) {
    reader.refuse("the professional \"" + shown(typed) + "\" is none of the office's (" + known + ")");
  } else {
    std::string candidates;
    for (const AuditProfessional* slot : found) {
      candidates += (candidates.empty() ? "" : ", ") + shown(slot->id.substr(0, 3)) + " " + shown(slot->name);
    }
    reader.refuse("the professional \"" + shown(typed) + "\" could be any of " + candidates +
                  "; give the identifier");
  }
  return nullptr;
}

// The figures of the entry's type, valued as the daily input values them.
void figures_of(RowReader& reader, ValuedEntry& entry, const data::ClientLedger& client, const RatesInForce& rates,
                double& amount) {
  // Needs the entry's type and hourly rate to be set already. It fills hours, mark-up and the
  // mileage subject in the entry, and gives the amount back through `amount`, which stays as it
  // came for T and N.
  const char type = entry.type;
  const bool takes_hours = type == 'T' || type == 'N' || type == 'F';
  const bool takes_amount = type == 'M' || type == 'P' || type == 'F' || type == 'R';
  const bool takes_miles = type == 'A';
  for (const auto& [column, taken] : {std::pair<std::string_view, bool>{"hours", takes_hours},
                                      {"amount", takes_amount},
                                      {"start_mileage", takes_miles},
                                      {"end_mileage", takes_miles}}) {
    // A 0 in a column the type does not use is let through, since an export may fill such columns
    // with zeros; any other figure is refused instead of being dropped unseen.
    if (!taken && reader.given(column) && reader.figure(column) != 0) {
      reader.refuse("a " + std::string(1, type) + " entry takes no " + std::string(column));
    }
  }
  if (takes_hours) entry.hours = reader.figure("hours");
  if (takes_amount) amount = reader.figure("amount");
  if (type == 'T') {
    // The charge is tried before the hours are questioned, so a row that cannot be held gets the
    // refusal and not a warning as well.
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
    // The miles and the charge are both tested before the amount is worked out, and the return
    // keeps unusable miles out of the subject.
    if (!data::fits_single(miles) || !data::fits_single(static_cast<double>(miles * rates.mileage_rate))) {
      reader.refuse("the mileages give miles or a charge the batch cannot hold");
      return;
    }
    amount = data::typed_mileage_amount(miles, rates.mileage_rate);
    if (miles >= kHighMiles) {
      reader.warn(bare_number_text(miles, Precision::Single) + " miles, which the daily input questions (500 or more)");
    }
    // Only the miles so far; entry_of puts the row's own subject behind this.
    entry.subject = data::mileage_subject(miles);
  }
  // Both sides are cut to whole cents before they are compared, so 12.504 against a balance of
  // 12.50 is 1250 on both sides and raises no question. A part payment differs and brings a
  // warning, not a refusal.
  if (type == 'R' && std::trunc(amount * 100) != std::trunc(client.balance_due * 100)) {
    reader.warn("a receipt of " + bare_number_text(amount, Precision::Double) + " against a balance due of " +
                bare_number_text(client.balance_due, Precision::Double) + ", which the daily input questions");
  }
}

// One row as a valued entry, or nullopt with its refusals noted.
std::optional<ValuedEntry> entry_of(RowReader& reader, const std::vector<data::FileNumberKey>& index,
                                    std::span<const data::ClientLedger> clients, const RatesInForce& rates,
                                    std::optional<OtherMonth>& other_month) {
  ValuedEntry entry;
  // The day is read first because a row of another month is set aside at once: its client, type
  // and figures are not checked and add no refusals.
  entry.day = day_of(reader, rates, other_month);
  if (other_month) return std::nullopt;  // counted with the file's other months, not refused on its own

  std::string typed_file_number = capitals(reader.text("file_number"));
  const data::ClientLedger* found_client = client_of(reader, typed_file_number, index, clients);
  // When no client was found a blank one takes its place, so the remaining fields are still
  // checked. The refusal already noted keeps the entry from being returned.
  const data::ClientLedger client = found_client == nullptr ? data::ClientLedger{} : *found_client;
  if (found_client != nullptr && std::string_view("0123456789+-.").find(typed_file_number.front()) == std::string_view::npos) {
    typed_file_number = capitals(data::trimmed(client.file_number));  // a receipt's subject names the file number
  }
  entry.file_number = client.file_number;
  entry.client_name = client.ledger_name;

  std::string professional = capitals(reader.text("professional"));
  // The default goes through the same look-up as a typed identifier, so it too must be found among
  // the professionals.
  if (professional.empty()) professional = rates.default_id;
  if (const AuditProfessional* found = professional_of(reader, professional, rates)) {
    entry.associate = found->name;
    entry.hourly_rate = found->hourly_rate;
  }

  std::string type = capitals(reader.text("type"));
  if (type.empty()) type = "T";
  if (type == "I") type = "R";
  if (type.size() != 1 || kTypes.find(type.front()) == std::string_view::npos) {
    reader.refuse("the type \"" + shown(type) + "\" is not one of the seven letters T M A P N R F");
    // Returns at once, unlike the faults above: what follows depends on the type and could say
    // nothing useful without it.
    return std::nullopt;
  }
  entry.type = type.front();

  const std::string source = reader.text("source");
  if (entry.type == 'R') {
    // A receipt's source is fixed. Another one in the file brings a warning and is replaced; an
    // empty one, or CR in any case, passes quietly.
    entry.source = "CR";
    if (!source.empty() && capitals(source) != "CR") reader.warn("a receipt's source is always CR, not " + shown(source));
  } else if (cancels(capitals(source))) {
    reader.refuse("the source \"" + shown(source) + "\" begins with R, which drops the entry at the daily input");
  } else {
    entry.source = source.empty() ? "DT" : source;
  }

  double amount = 0;
  // Has to run before the subject is put together, because for type A it leaves the miles in
  // entry.subject.
  figures_of(reader, entry, client, rates, amount);
  const std::string subject = reader.text("subject");
  // The types differ in what drops an entry: for A and R any subject beginning with R does, for
  // the others only the word REDO. "Review of accounts" is therefore refused on a receipt and
  // accepted on a T entry.
  if (entry.type == 'A' || entry.type == 'R') {
    if (cancels(capitals(subject))) {
      reader.refuse("the subject \"" + shown(subject) + "\" begins with R, which drops a " + type +
                    " entry at the daily input");
    }
    // An A entry gets its miles followed by the row's text; a receipt's subject is made from the
    // file number and the check register number.
    entry.subject = entry.type == 'A' ? entry.subject + subject : data::receipt_subject(typed_file_number, subject);
  } else if (capitals(subject) == "REDO") {
    reader.refuse("the subject REDO drops the entry at the daily input");
  } else {
    entry.subject = subject.empty() ? std::string(data::kNoSubject) : subject;
  }
  // Measured on the finished subject, so the miles or file number put in front count towards the
  // 30. This warns and leaves the text as it is.
  if (entry.subject.size() > kSubjectWidth) {
    reader.warn("the subject is kept to its first " + std::to_string(kSubjectWidth) +
                " characters, as the daily input keeps it");
  }
  // Worked out once everything it depends on is set: type, rate, hours and the amount from
  // figures_of.
  entry.amount_charged = data::typed_charge(entry.type, entry.hourly_rate, entry.hours, amount);
  // As the daily input asks again: the sheet charges a paid-out cost with its mark-up.
  const double sheet_charge = entry.amount_charged + (entry.type == 'P' ? entry.markup_amount : 0);
  // Asked only of a row without refusals, since a refused figure stands as 0 and would give a
  // meaningless charge. For a P entry both sums must keep their cents: with 100.00 paid out and a
  // mark-up of 10.00, that is 100.00 and 110.00.
  if (!reader.refused() && (!data::keeps_its_cents(entry.amount_charged) || !data::keeps_its_cents(sheet_charge))) {
    reader.refuse("the amount " + bare_number_text(data::keeps_its_cents(entry.amount_charged) ? sheet_charge : entry.amount_charged,
                                                   Precision::Double) +
                  " is " + data::beyond_kept_cents());
  }
  // N is left out of this question. For the other types 0 is called a no-charge and anything below
  // it negative, and both still go into the batch.
  if (entry.type != 'N' && entry.amount_charged <= 0 && !reader.refused()) {
    reader.warn(std::string(entry.amount_charged == 0 ? "a no-charge" : "a negative") +
                " item, which the daily input questions");
  }
  if (reader.refused()) return std::nullopt;
  return entry;
}

// The rows of other months, all in one note: refused, so the file can be
// taken month by month, or left out with --month.
void tell_other_months(ImportNotes& notes, const std::map<OtherMonth, std::size_t>& months, std::size_t line,
                       const RatesInForce& rates, bool month_only) {
  // One note for all such rows, with the counts by month in order of time, so a year's export does
  // not bury the other notes. It is put on the line of the first of them.
  std::size_t rows = 0;
  std::string counts;
  for (const auto& [month, count] : months) {
    rows += count;
    // Months count from 1 and the table of abbreviations from 0.
    counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " of " +
              std::string(data::kMonthAbbreviations[static_cast<std::size_t>(month.month - 1)]) + " " +
              std::to_string(month.year);
  }
  const std::string in_force = shown(rates.month) + " " + shown(rates.year);
  const std::string said = std::to_string(rows) + (rows == 1 ? " row" : " rows") + " dated outside the billing month in force (" +
                           in_force + "): " + counts;
  // With --month the rows are merely left out and the rest can go in; without it the refusal here
  // withdraws the whole file.
  if (month_only) {
    notes.add(line, ImportNote::Kind::LeftOut, said + "; --month leaves them out");
  } else {
    notes.refuse(line, said + "; import the file month by month, or give --month to take only " + in_force + "'s");
  }
}

}  // namespace

std::span<const KnownColumn> entry_columns() { return kColumns; }

// `waiting` is how many entries the batch already holds: the new ones are numbered after them and
// share the batch's limit with them.
EntryImportPlan plan_entry_import(const CsvReading& csv, const ImportOptions& options,
                                  std::span<const data::ClientLedger> clients, const RatesInForce& rates,
                                  int waiting) {
  EntryImportPlan plan;
  ImportNotes& notes = plan.notes;
  notes.strict = options.strict;
  const auto columns = read_header(csv, {kColumns, options.mapped, true}, notes);
  if (!columns) return plan;
  // Both checks are made before the return, so a file with no day column and an office with no
  // clients are told in one go. No row is read when either fails.
  if (!columns->has("day") && !columns->has("date")) notes.refuse(csv.rows.front().line, "the column day or date is missing");
  if (clients.empty()) notes.refuse(csv.rows.front().line, "the office has no clients yet: add them first");
  if (notes.refused != 0) return plan;
  // Built once for the whole file and used for every row. The rows it gives are positions in
  // `clients` counted from 1.
  const std::vector<data::FileNumberKey> index = data::file_number_index(clients);
  std::vector<ValuedEntry> entries;
  // Runs beside `entries`: lines[i] is the file line of entries[i], so the two must be filled
  // together.
  std::vector<int> lines;
  double receipts = 0;
  std::map<OtherMonth, std::size_t> other_months;
  std::size_t first_other_line = 0;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    const CsvRow& row = csv.rows[r];
    if (!row_has_every_field(row, *columns, notes)) continue;
    RowReader reader(row, *columns, options, notes);
    std::optional<OtherMonth> other_month;
    auto entry = entry_of(reader, index, clients, rates, other_month);
    // Looked at before the test of `entry`, because a row of another month has no entry and would
    // be skipped uncounted.
    if (other_month) {
      ++other_months[*other_month];
      // 0 means none seen yet, which no row can have since lines count from 1.
      if (first_other_line == 0) first_other_line = row.line;
    }
    if (!entry) continue;
    // With 4 entries waiting and 2 rows accepted, the next is entry 7. Rows refused or left out
    // take no number.
    const std::size_t number = static_cast<std::size_t>(waiting) + entries.size() + 1;
    notes.add(row.line, ImportNote::Kind::Adds,
              "adds entry " + std::to_string(number) + ": " + std::string(1, entry->type) + " " + shown(entry->file_number) +
                  "  " + shown(entry->client_name) + "  day " + shown(entry->day) + "  " +
                  bare_number_text(entry->amount_charged, Precision::Double));
    // Added up before the entry is moved into the list on the next line.
    if (entry->type == 'R') receipts += entry->amount_charged;
    entries.push_back(std::move(*entry));
    lines.push_back(static_cast<int>(row.line));
  }
  // This and the check of the total can each add a refusal, so both come before the plan is
  // filled.
  if (!other_months.empty()) tell_other_months(notes, other_months, first_other_line, rates, options.month_only);
  const std::size_t total = static_cast<std::size_t>(waiting) + entries.size();
  if (total > static_cast<std::size_t>(data::kMostEntries)) {
    notes.refuse(csv.rows.back().line, "the batch would hold " + std::to_string(total) + " entries, more than the " +
                                           std::to_string(data::kMostEntries) + " a batch holds: post it first");
  }
  // Entries, lines and receipts are handed over together or not at all, so a plan with refusals
  // never carries a part of the file.
  if (notes.refused == 0) {
    plan.entries = std::move(entries);
    plan.lines = std::move(lines);
    plan.receipts = receipts;
  }
  return plan;
}

}  // namespace lx::tools
