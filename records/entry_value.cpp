#include "records/entry_value.h"

namespace lx::data {

double typed_charge(char entry_type, float hourly_rate, double hours, double amount) {
  if (entry_type == 'T') return static_cast<double>(hourly_rate) * hours;
  if (entry_type == 'N') return 0;
  return amount;
}

double typed_markup(float markup_percent, double amount) { return static_cast<double>(markup_percent) / 100 * amount; }

float time_charge(const DailyEntry& entry) { return entry.hours * entry.hourly_rate; }

float markup_in_force(float markup_percent, float amount) { return markup_percent * amount / 100.0F; }

}  // namespace lx::data
