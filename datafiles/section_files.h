#pragma once
// What every section program does after resetting the screen: resolve the
// data directory, open the data files it needs for its whole run and read the
// counters. The files close when the object goes.

#include <optional>
#include <string>

#include "datafiles/client_ledger.h"
#include "datafiles/daily_entry.h"
#include "datafiles/data_directory.h"
#include "datafiles/rate_record.h"

namespace lx {
class Host;
}

namespace lx::data {

enum class EntryFileUse {
  No,
  Yes,
  WhenLedgerInUse,  // only when `ledger_count` is not 0
};

// How a program uses the office's data files, which decides who may run
// beside it: programs that change the books run alone, readers beside other
// readers, the daily input beside other daily inputs.
enum class OfficeUse {
  ChangesBooks,  // the client file, the rates or the ledgers (LXCLIENT, LXFEES, LXPOST)
  ReadsOnly,     // the summaries and listings
  TypesEntries,  // the daily input: appends entries to the batch
};

struct SectionNeeds {
  bool ledger_file = true;  // LXACCTS.DAT
  EntryFileUse entry_file = EntryFileUse::No;
  bool entry_count = true;  // read record 23 too
  OfficeUse use = OfficeUse::ChangesBooks;
};

enum class SectionStatus {
  Ready,
  NoDataDirectory,  // see `location` for why; the operator should run the setup
  DamagedCounter,   // a counter of LXSCHED.DAT cannot be right
};

struct SectionStart;

class SectionFiles {
 public:
  RatesFile& rates() { return rates_; }
  // Present when the program asked for them (and, for WhenLedgerInUse, when
  // `ledger_count` is not 0).
  LedgerFile* ledger() { return ledger_ ? &*ledger_ : nullptr; }
  EntryFile* entries() { return entries_ ? &*entries_ : nullptr; }
  int ledger_count() const { return ledger_count_; }
  int entry_count() const { return entry_count_; }  // 0 when not read
  const DataLocationResult& location() const { return location_; }

 private:
  friend SectionStart open_section_files(Host& host, const SectionNeeds& needs);
  SectionFiles(DataLocationResult location, RatesFile rates);

  DataLocationResult location_;
  RatesFile rates_;
  std::optional<LedgerFile> ledger_;
  std::optional<EntryFile> entries_;
  int ledger_count_ = 0;
  int entry_count_ = 0;
};

struct SectionStart {
  SectionStatus status = SectionStatus::NoDataDirectory;
  std::string problem;           // for the operator, when not Ready
  DataLocationResult location;   // the resolution, in every case
  std::optional<SectionFiles> files;  // when Ready
  bool ready() const { return status == SectionStatus::Ready; }
};

// Files that cannot be opened under a resolved data directory throw
// lx::RuntimeError (the run-time's stop with a clear message).
SectionStart open_section_files(Host& host, const SectionNeeds& needs);

}  // namespace lx::data
