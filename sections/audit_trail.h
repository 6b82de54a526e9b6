#pragma once
// The raw-input audit trail the daily input prints, and every other way
// entries reach the batch (the file tool's import) prints the same: the run
// header with the rates in force, one line per entry from which the entry's
// record is filled, and the closing line with the receipts total.
//
// The printed trail holds more than the batch keeps, so it cannot be printed
// again from LXENTRY.DAT: the line prints three characters of the day as
// typed ("5.5", "12TH") where the record keeps two; a figure typed with more
// digits than a single holds (100000.01, 0.14999999999 hours) prints from its
// double; A lines print the run's mileage rate, which the record does not
// keep; and the run's header, closing line and paper changes are nowhere in
// the batch, which can span several runs. What was printed is kept instead,
// as it was printed (sections/audit_copy.h).

#include <string>
#include <vector>

#include "records/daily_entry.h"

namespace lx {

// The columns of the trail's widest line (an entry's, to its type letter),
// for the printer's pitch.
inline constexpr int kAuditTrailColumns = 131;

class Printer;

struct AuditProfessional {
  std::string id;    // 3 characters as stored
  std::string name;  // 10 characters as stored
  float hourly_rate = 0;
};

// The rates and dates in force (record 21) and professionals 1 to 8.
struct RatesInForce {
  std::string month;
  std::string year;
  float mileage_rate = 0;
  float markup_percent = 0;
  std::string default_id;
  std::vector<AuditProfessional> professionals;
};

// One valued entry as its line prints it and its record stores it.
struct ValuedEntry {
  std::string day;           // as typed, in capitals
  std::string file_number;   // the client's, as its ledger record holds it
  std::string client_name;
  std::string source;
  std::string subject;
  std::string associate;     // the professional's name
  float hourly_rate = 0;     // the professional's
  char type = 'T';
  double hours = 0;
  double amount_charged = 0;
  double markup_amount = 0;
};

void print_audit_header(Printer& printer, const RatesInForce& rates);
// The record the entry's line is printed from, before it is printed.
data::DailyEntry audit_record(const RatesInForce& rates, const ValuedEntry& entry);
// Prints the entry's line (its record is audit_record's).
void print_audit_line(Printer& printer, const RatesInForce& rates, const ValuedEntry& entry);
void print_audit_closing_line(Printer& printer, double receipts_total);

}  // namespace lx
