#pragma once
// What an entry charges. The daily input values an entry from the figures as
// typed, in doubles, and stores the result; the ledger sheet and the history
// value the stored entry again in singles, with the mark-up in force on the
// day of the posting. Both ways are here so that they cannot drift apart.

#include <string>
#include <string_view>

#include "records/daily_entry.h"

namespace lx::data {

// --- as the daily input values the figures being typed ---
// The amount charged: hours x hourly rate for time (T), nothing for a
// no-charge entry (N), the amount typed or worked out for every other type.
double typed_charge(char entry_type, float hourly_rate, double hours, double amount);
// The mark-up on a paid-out cost (P) typed at the office's percentage.
double typed_markup(float markup_percent, double amount);

// A figure the batch can hold: finite and within a single.
bool fits_single(double value);
// Auto mileage (A): the miles between two odometer readings in either order,
// in singles as the rates are kept.
float typed_miles(double starting, double ending);
// Their charge at the mileage rate, worked out in singles and kept as the
// number its text reads back as (up to 7 significant digits).
double typed_mileage_amount(float miles, float mileage_rate);
// The subject a mileage entry starts with (" 120 MILES "), the typed text
// following it.
std::string mileage_subject(float miles);
// A receipt's subject: "Received ", the file number as typed, "-" and the
// check register number, or " No Input" for none.
std::string receipt_subject(std::string_view typed_file_number, std::string_view check_number);
// A comment left empty.
inline constexpr std::string_view kNoSubject = "NO SUBJECT DATA TYPED IN";

// --- as the sheet values a stored entry ---
// A time entry's charge: hours x hourly rate, in singles.
float time_charge(const DailyEntry& entry);
// A paid-out cost's mark-up at the percentage in force when it is posted.
float markup_in_force(float markup_percent, float amount);

}  // namespace lx::data
