#include "sections/entry_storing.h"

#include "sections/audit_copy.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "safekeeping/entry_batch.h"
#include "safekeeping/pending_entry.h"

namespace lx {

StoredEntry print_and_store_entry(Printer& printer, const RatesInForce& rates, const ValuedEntry& entry,
                                  BatchFiles& batch) {
  StoredEntry stored;
  stored.record = audit_record(rates, entry);
  const data::PendingRecord pending_record{data::entry_number_at_start(batch.rates), stored.record.encode()};
  data::PendingEntryFile pending = data::PendingEntryFile::write(batch.lock, batch.directory, pending_record);
  const std::uintmax_t copy_before = batch.audit_copy != nullptr ? batch.audit_copy->size() : 0;
  try {
    print_audit_line(printer, rates, entry);
    printer.deliver();
  } catch (const PrinterError&) {
    if (batch.audit_copy != nullptr) batch.audit_copy->take_back(copy_before);
    pending.remove();
    throw;
  }
  stored.entry_number = data::store_batch_entry(batch.lock, batch.rates, batch.entries, stored.record);
  data::sync_batch(batch.rates, batch.entries);
  pending.remove();
  return stored;
}

}  // namespace lx
