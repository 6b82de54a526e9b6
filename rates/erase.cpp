// The erase of all rates and professionals, asked for or automatic.

#include <vector>

#include "safekeeping/snapshots.h"
#include "rates/rates_session.h"

namespace lx::rates {

void erase_all_rates(RatesSession& session) {
  data::RatesFile& file = session.file;
  // Every erased record is written from record 21 as it stands, so the bytes
  // the rates records do not interpret stay the same across all of them.
  session.buffer = file.read(data::kRatesRecord);
  session.buffer.erase_rates();
  std::vector<data::RateRecord> erased(data::kLastErasedRecord, session.buffer);
  for (int record : {data::kLedgerCountRecord, data::kEntryCountRecord}) {
    // The counters belong to the client master and the daily input: kept exactly as stored.
    erased[static_cast<std::size_t>(record - 1)].set_counter(file.read(record).counter());
  }
  data::take_snapshot(file.records().path().parent_path(), session.host.clock(), "erase");
  // One write, so that a disk that refuses part of it never leaves the rates half erased.
  file.write_records(1, erased);
  for (Professional& professional : session.professionals) {
    professional.id = "___";
    professional.name = "_____";
  }
}

Step automatic_erase(RatesSession& session) {
  // A flag amount of 0 means the office does not keep its rates between sessions.
  if (session.file.read(data::kRatesRecord).flag_amount() == 0.0F) erase_all_rates(session);
  return Step::Load;
}

}  // namespace lx::rates
