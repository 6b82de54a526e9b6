#pragma once
// lxtools import clients: which rows of a CSV file of clients become new
// client ledger records and which are refused, and why. Pure: the office's
// clients are read first, nothing is written here.

#include <span>
#include <vector>

#include "records/client_contacts.h"
#include "records/client_ledger.h"
#include "tools/imports/csv_reader.h"
#include "tools/imports/import_request.h"
#include "tools/imports/import_rows.h"

namespace lx::tools {

// The columns of clients.csv as `lxtools export csv` writes them; the name
// and the file number are required.
std::span<const KnownColumn> client_columns();

struct ClientImportPlan {
  ImportNotes notes;
  std::vector<data::ClientLedger> added;  // in the file's order, when nothing is refused
  // A file without ledger_name: it updates the contact details of clients the office has.
  bool updates = false;
  // Every client's contact details once the file is in, and whether they
  // differ from the office's (false when anything is refused).
  data::ClientContacts contacts;
  bool contacts_changed = false;
};

// `office` holds the office's records 1 to ledger_count; the new records
// would follow them. `contacts` are the office's contact details now.
ClientImportPlan plan_client_import(const CsvReading& csv, const ImportOptions& options,
                                    std::span<const data::ClientLedger> office, const data::ClientContacts& contacts);

}  // namespace lx::tools
