/*
 * Works out charges, mark-ups, miles and subjects from the values passed in, keeping no state.
 * Typed figures go through doubles and stored ones through singles; that width and the order of
 * operations settle the last digits, so altering either can move a cent.
 */
#include "records/entry_value.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace lx::data {

double typed_charge(char entry_type, float hourly_rate, double hours, double amount) {
  if (entry_type == 'T') return static_cast<double>(hourly_rate) * hours;
  if (entry_type == 'N') return 0;
  return amount;
}

double typed_markup(float markup_percent, double amount) { return static_cast<double>(markup_percent) / 100 * amount; }

bool fits_single(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

float typed_miles(double starting, double ending) {
  // Each reading is narrowed before the subtraction, so above 16,777,216 (2 to the 24th) single
  // miles can be lost.
  return std::fabs(static_cast<float>(ending) - static_cast<float>(starting));
}

double typed_mileage_amount(float miles, float mileage_rate) {
  return text_value(number_text(miles * mileage_rate, Precision::Single));
}

std::string mileage_subject(float miles) { return number_text(miles, Precision::Single) + " MILES "; }

std::string receipt_subject(std::string_view typed_file_number, std::string_view check_number) {
  return "Received " + std::string(typed_file_number) + "-" +
         (check_number.empty() ? std::string(" No Input") : std::string(check_number));
}

float time_charge(const DailyEntry& entry) { return entry.hours * entry.hourly_rate; }

// Multiplies before dividing, unlike typed_markup; in singles the two orders can round
// differently.
float markup_in_force(float markup_percent, float amount) { return markup_percent * amount / 100.0F; }

}  // namespace lx::data
