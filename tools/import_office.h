#pragma once
// The office as an import finds it: the data directory, the office's lock
// for the import's use, the refusals every import shares (a restore or a
// posting not finished, a client file that does not match its count), and
// the live clients. Read through the file tool's read-only view, so that a
// dry run creates and changes nothing.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "records/client_ledger.h"
#include "safekeeping/office_lock.h"
#include "tools/command_line.h"
#include "tools/office/office_view.h"

namespace lx::tools {

struct ImportOffice {
  std::filesystem::path directory;
  OfficeView view;
  data::OfficeLock lock;
  int ledger_count = 0;
  std::vector<data::ClientLedger> clients;  // records 1 to ledger_count
};

// The office for `command` ("import clients"), its lock taken for `use`;
// nullopt when it cannot be imported into, with why on standard error.
std::optional<ImportOffice> open_import_office(const CommandLine& command_line, std::string_view command,
                                               data::OfficeUse use);

}  // namespace lx::tools
