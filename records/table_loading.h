#pragma once
// Tables that grow with their files: loaded into vectors sized by the counts
// the programs read, so no fixed-size array is ever indexed by a stored count.

#include <vector>

#include "records/client_ledger.h"
#include "records/rate_record.h"

namespace lx::data {

// Records 1 to `ledger_count` in order (empty for a count of 0 or less).
// The count must already have been checked (see RatesFile::ledger_count).
std::vector<ClientLedger> load_ledgers(const LedgerFile& file, int ledger_count);

// Records 1 to `last_slot` (20, or 21 where slot 21 holds the default
// identifier); element 0 is record 1.
std::vector<RateRecord> load_professionals(const RatesFile& file, int last_slot = kLastProfessionalSlot);

}  // namespace lx::data
