/*
 * Carries entries through printing and storing, either one at a time or as a whole import, with a
 * pending file written before the first line is printed. The pending file holds the encoded
 * records and the batch's count from before, and both ways encode through audit_record, so the
 * same entry gives the same bytes.
 */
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
  // Taken before the line is printed, as it is the length the copy is cut back to if the printer
  // fails.
  const std::uintmax_t copy_before = batch.audit_copy != nullptr ? batch.audit_copy->size() : 0;
  try {
    // Must come before the line it announces, so that the copy can count that line as an entry's.
    if (batch.audit_copy != nullptr) batch.audit_copy->next_line_is_entry();
    print_audit_line(printer, rates, entry);
    printer.deliver();
  } catch (const PrinterError&) {
    if (batch.audit_copy != nullptr) batch.audit_copy->take_back(copy_before);
    pending.remove();
    throw;
  }
  stored.entry_number = data::store_batch_entry(batch.lock, batch.rates, batch.entries, stored.record);
  // The sync comes before the pending file is removed: in the other order a power cut between them
  // could lose an entry already on paper.
  data::sync_batch(batch.rates, batch.entries);
  pending.remove();
  return stored;
}

namespace {

data::PendingImport pending_import_of(const RatesInForce& rates, std::span<const ValuedEntry> entries,
                                      std::vector<int> lines, std::string source, const BatchFiles& batch) {
  data::PendingImport pending;
  pending.count_before = data::entry_number_at_start(batch.rates);
  pending.source = std::move(source);
  if (batch.audit_copy != nullptr) pending.audit_copy = batch.audit_copy->file().filename().string();
  pending.lines = std::move(lines);
  pending.entries.reserve(entries.size());
  for (const ValuedEntry& entry : entries) pending.entries.push_back(audit_record(rates, entry).encode());
  return pending;
}

}  // namespace

// Members are initialized in the order they are declared, so pending_ is complete when file_
// writes it. The rates and entries are only referred to and must outlive this object's printing.
ImportStoring::ImportStoring(const RatesInForce& rates, std::span<const ValuedEntry> entries, std::vector<int> lines,
                             std::string source, BatchFiles& batch)
    : rates_(rates),
      entries_(entries),
      batch_(batch),
      pending_(pending_import_of(rates, entries, std::move(lines), std::move(source), batch)),
      file_(data::PendingEntryFile::write(batch.lock, batch.directory, pending_)) {}

void ImportStoring::print_lines(Printer& printer) {
  for (const ValuedEntry& entry : entries_) {
    if (batch_.audit_copy != nullptr) batch_.audit_copy->next_line_is_entry();
    print_audit_line(printer, rates_, entry);
  }
  printer.deliver();
  // Marked only after delivery, so the mark never stands for lines still held back.
  file_.mark_printed(pending_);
  pending_.printed = true;
}

int ImportStoring::store() {
  // Stores the bytes encoded at construction, the same ones the pending file holds.
  return data::store_batch_entries(batch_.lock, batch_.rates, batch_.entries, pending_.entries);
}

}  // namespace lx
