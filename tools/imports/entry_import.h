#pragma once
// lxtools import entries: which rows of a time tracker's CSV file become
// entries of the batch waiting to be posted, each valued as the daily input
// values what is typed into it, and which are refused, and why. Pure: the
// office's clients and rates are read first, nothing is written here.

#include <span>
#include <vector>

#include "sections/audit_trail.h"
#include "records/client_ledger.h"
#include "tools/imports/csv_reader.h"
#include "tools/imports/import_request.h"
#include "tools/imports/import_rows.h"

namespace lx::tools {

std::span<const KnownColumn> entry_columns();

struct EntryImportPlan {
  ImportNotes notes;
  std::vector<ValuedEntry> entries;  // in the file's order, when nothing is refused
  std::vector<int> lines;            // each entry's line in the file
  double receipts = 0;               // the receipts among them
};

// `clients` are the office's records 1 to ledger_count; `waiting` is the
// batch's entry number at start (0 for a new batch), so the entries would
// be records waiting + 1 on. A row names its client by file number or by
// name, its professional by identifier or by name. Rows dated in another
// month than the billing month in force are refused together, counted by
// month, or left out and counted with --month.
EntryImportPlan plan_entry_import(const CsvReading& csv, const ImportOptions& options,
                                  std::span<const data::ClientLedger> clients, const RatesInForce& rates,
                                  int waiting);

}  // namespace lx::tools
