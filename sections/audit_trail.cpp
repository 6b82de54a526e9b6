/*
 * Prints the audit trail on the printer (run header, one line per entry, closing line) and fills
 * the batch record from the same rates and valued entry that the line is printed from. The entry's
 * type letter decides which fields appear on the line and which are set in the record, so a change
 * to a type usually concerns both functions. The line is laid out by tabs to fixed columns, with
 * the text fields cut or padded to fit between them.
 */
#include "sections/audit_trail.h"

#include <cstddef>
#include <string>

#include "screens/picture.h"
#include "platform/printer.h"

namespace lx {

namespace {

// Every column of the audit line is the column of the typed data plus 4.
constexpr int kMonthColumn = 5;
// The gaps between columns are sized to the fields: the file number's 5 characters from column 17
// end right where the name starts at 22, and the name's 30 end at 51, before the source at 54.
// Widening a field means moving the columns after it.
constexpr int kDayColumn = 9;
constexpr int kYearColumn = 12;
constexpr int kFileNumberColumn = 17;
constexpr int kNameColumn = 22;
constexpr int kSourceColumn = 54;
constexpr int kSubjectColumn = 58;
constexpr int kAssociateColumn = 83;
constexpr int kRateColumn = 90;
constexpr int kHoursColumn = 101;
constexpr int kAmountColumn = 110;
constexpr int kMarkupColumn = 121;
constexpr int kTypeColumn = 131;
// The type letter is the last character of the line, so the width the header gives out for the
// pitch must be its column.
static_assert(kTypeColumn == kAuditTrailColumns);
constexpr int kHeaderColumn = 9;
// Cuts only: a shorter text stays short, unlike in fixed_width.
std::string first(const std::string& text, std::size_t count) { return text.substr(0, count); }

// The text cut or padded with blanks to `width`, as a fixed-width field shows it.
std::string fixed_width(std::string_view text, std::size_t width) {
  std::string fixed(text.substr(0, width));
  fixed.resize(width, ' ');
  return fixed;
}

// Miscellaneous, prepaid and receipt lines leave the associate's columns blank.
bool has_associate(char type) { return type == 'T' || type == 'A' || type == 'F' || type == 'N'; }
// Auto entries are left out: they show a rate but no hours.
bool has_hours(char type) { return type == 'T' || type == 'N' || type == 'F'; }

}  // namespace

void print_audit_header(Printer& printer, const RatesInForce& run) {
  printer.tab(kHeaderColumn);
  printer.print("DATE: ");
  printer.print_stored(run.month);
  printer.print(" ");
  printer.print_stored(run.year);
  printer.print("  Default I.D. Number = ");
  printer.print_stored(run.default_id);
  printer.print(picture_single("    $ #.## /Mile ", run.mileage_rate));
  printer.print(picture_single("  MARKUP  ###.##%", run.markup_percent));
  printer.end_line();
  printer.end_line();
  printer.tab(kHeaderColumn);
  // A full id, the dash, six characters of the name and the rate picture take 3 + 1 + 6 + 12 = 22
  // columns. Four professionals from column 9 end at 96; eight on one line would run past column
  // 131.
  for (std::size_t j = 0; j < run.professionals.size(); ++j) {
    const AuditProfessional& professional = run.professionals[j];
    printer.print_stored(first(professional.id, 3));
    printer.print("-");
    printer.print_stored(first(professional.name, 6));
    printer.print(picture_single("###.## /Hr  ", professional.hourly_rate));
    // The tab lies behind the head, so professionals 5 to 8 start a new line.
    if (j == 3) printer.tab(kHeaderColumn);
  }
  printer.end_line();
  printer.end_line();
}

data::DailyEntry audit_record(const RatesInForce& run, const ValuedEntry& entry) {
  data::DailyEntry record;
  record.month = run.month;
  record.day = entry.day;
  record.year = run.year;
  record.file_number = entry.file_number;
  record.client_name = entry.client_name;
  record.source = entry.source;
  record.subject = entry.subject;
  record.associate = entry.associate;
  record.entry_type = std::string(1, entry.type);
  // An auto entry's record gets the professional's hourly rate, although its line prints the
  // mileage rate. For the other types the field keeps the record's default.
  if (entry.type == 'T' || entry.type == 'A') record.hourly_rate = entry.hourly_rate;
  record.hours = static_cast<float>(entry.hours);
  // Narrowed to a single: 100000.01 is stored as 100000.0078125, while the line prints from the
  // double.
  record.amount = static_cast<float>(entry.amount_charged);
  if (entry.type == 'P') record.markup_amount = static_cast<float>(entry.markup_amount);
  return record;
}

void print_audit_line(Printer& printer, const RatesInForce& run, const ValuedEntry& entry) {
  printer.tab(kMonthColumn);
  printer.print_stored(first(run.month, 3));
  printer.tab(kDayColumn);
  printer.print_stored(first(entry.day, 3));
  printer.tab(kYearColumn);
  printer.print_stored(first(run.year, 4));
  printer.tab(kFileNumberColumn);
  printer.print_stored(fixed_width(entry.file_number, 5));
  printer.tab(kNameColumn);
  printer.print_stored(fixed_width(entry.client_name, 30));
  printer.tab(kSourceColumn);
  printer.print_stored(fixed_width(entry.source, 3));
  printer.tab(kSubjectColumn);
  printer.print_stored(fixed_width(entry.subject, 24));
  if (has_associate(entry.type)) {
    printer.tab(kAssociateColumn);
    printer.print_stored(fixed_width(entry.associate, 6));
  }
  // Prepaid and receipt lines have nothing in the rate column. For the other types an amount of
  // zero is spelled out there, ahead of any rate.
  if (entry.type != 'P' && entry.type != 'R') {
    printer.tab(kRateColumn);
    if (entry.amount_charged == 0) printer.print("NO CHARGE");
  }
  if (entry.type == 'T') printer.print(picture_single("$###.##", entry.hourly_rate) + "/Hr ");
  if (entry.type == 'A') printer.print(picture_single("$###.##", run.mileage_rate) + "/Mi ");
  // A flat fee gets no tab here, so its hours print from the rate column, or right behind NO
  // CHARGE when its amount is zero.
  if (entry.type == 'T' || entry.type == 'N') printer.tab(kHoursColumn);
  if (has_hours(entry.type)) printer.print(picture_double("##.# Hrs", entry.hours));
  printer.tab(kAmountColumn);
  printer.print(picture_double("$##,###.##", entry.amount_charged));
  printer.tab(kMarkupColumn);
  if (entry.type == 'P') printer.print(picture_double("$#,###.##", entry.markup_amount));
  // The tab is made for every type, so the letter stands in the same column whether or not a
  // markup was printed.
  printer.tab(kTypeColumn);
  printer.print(std::string(1, entry.type));
  printer.end_line();
}

// The first line end leaves the trail's last line behind; the three texts after it share one line.
void print_audit_closing_line(Printer& printer, double receipts_total) {
  printer.end_line();
  printer.print("    NO ADDITIONAL ENTRIES ON THIS RUN");
  printer.print(" T=Time M=Misc A=Auto P=Prepaid N=No Charge R=Receipt F=Flat Fee ");
  printer.print(picture_double("     Receipts = $######,.##", receipts_total));
  printer.end_line();
}

}  // namespace lx
