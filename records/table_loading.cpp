/*
 * Loads the leading records of the client and rates files into vectors.
 */
#include "records/table_loading.h"

#include <algorithm>

namespace lx::data {

std::vector<ClientLedger> load_ledgers(const LedgerFile& file, int ledger_count) {
  return file.read_first(ledger_count);
}

std::vector<RateRecord> load_professionals(const RatesFile& file, int last_slot) {
  std::vector<RateRecord> professionals;
  // Keeps the loop within records 1 to 21, short of the counter records; a negative slot gives an
  // empty vector.
  const int slots = std::clamp(last_slot, 0, kRatesRecord);
  professionals.reserve(static_cast<std::size_t>(slots));
  for (int n = 1; n <= slots; ++n) professionals.push_back(file.read(n));
  return professionals;
}

}  // namespace lx::data
