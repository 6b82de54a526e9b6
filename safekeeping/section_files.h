#pragma once
// What every section program does after resetting the screen: resolve the
// data directory, take the office's lock, open the data files it needs for
// its whole run and read the counters. The files close and the lock goes
// when the object goes.

#include <optional>
#include <string>

#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "records/data_directory.h"
#include "safekeeping/office_lock.h"
#include "records/rate_record.h"
#include "platform/office_files.h"
#include "platform/terminal/program_paths.h"

namespace lx {
class Host;
}

namespace lx::data {

enum class EntryFileUse {
  No,
  Yes,
  WhenLedgerInUse,  // only when `ledger_count` is not 0
};

struct SectionNeeds {
  bool ledger_file = true;  // LXACCTS.DAT
  EntryFileUse entry_file = EntryFileUse::No;
  bool entry_count = true;  // read record 23 too
  // Decides who may run beside the program (office_lock.h).
  OfficeUse use = OfficeUse::ChangesBooks;
};

enum class SectionStatus {
  Ready,
  NoDataDirectory,  // see `location` for why; the operator should run the setup
  DamagedCounter,   // a counter of LXSCHED.DAT cannot be right
  InUse,            // another program holds the office's files; see `holder`
  CountsDamaged,    // a program that writes found fewer records counted than LXACCTS.DAT holds
  NoDataFiles,      // a program that only reads found no data files (and made none)
  FileRefused,      // a file of the office is a link, or this account may not write it (nothing was written)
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
  // Held for the whole run; the daily input takes its batch hold from it.
  OfficeLock& office_lock() { return lock_; }

 private:
  friend SectionStart open_section_files_in(Host& host, const SectionNeeds& needs, SectionStart start);
  SectionFiles(DataLocationResult location, OfficeLock lock, RatesFile rates);

  DataLocationResult location_;
  // Declared before the files, so that it goes only after every file has closed.
  OfficeLock lock_;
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
  OfficeHolder holder;           // who holds the files, when InUse
  std::optional<SectionFiles> files;  // when Ready
  bool ready() const { return status == SectionStatus::Ready; }
};

// Who the running program is, as the office's lock tells other operators
// (for a program that takes the lock itself, without the section start-up).
OfficeHolder holder_for_this_run(Host& host, OfficeUse use);
// Without a Host (the file tool's command line): the program's name given.
OfficeHolder holder_for_this_run(std::string program_name, const terminal::Environment& setting, OfficeUse use,
                                 std::string since);

// Takes the office's lock for `needs.use` before any data file is opened, so
// that a program refused has written nothing. A program that only reads makes
// no folder and no data file: without LXSCHED.DAT it is NoDataFiles, and
// without LXACCTS.DAT it has no client file (its count must be 0). Files that cannot be opened
// under a resolved data directory throw lx::RuntimeError (the run-time's stop
// with a clear message).
SectionStart open_section_files(Host& host, const SectionNeeds& needs);

}  // namespace lx::data
