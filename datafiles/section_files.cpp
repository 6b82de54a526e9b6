/*
 * Opens a section's data files in one pass: location first, then the rates file, the optional
 * ledger file, the counters and last the entry file. An unusable location or a damaged counter
 * comes back as a status without files.
 */
#include "datafiles/section_files.h"

#include <utility>

namespace lx::data {

SectionFiles::SectionFiles(DataLocationResult location, RatesFile rates)
    : location_(std::move(location)), rates_(std::move(rates)) {}

SectionStart open_section_files(Host& host, const SectionNeeds& needs) {
  SectionStart start;
  start.location = resolve_data_directory(host);
  if (!start.location.ready()) {
    start.status = SectionStatus::NoDataDirectory;
    start.problem = start.location.problem;
    return start;
  }
  const std::filesystem::path& directory = start.location.directory;
  SectionFiles files(start.location, RatesFile(data_file_path(directory, kRatesFileName)));
  if (needs.ledger_file) files.ledger_.emplace(data_file_path(directory, kLedgerFileName));

  // The counters are read before the entry file is opened because WhenLedgerInUse depends on
  // ledger_count_. On damage the local files object is destroyed here, and the caller gets only
  // the problem text.
  try {
    files.ledger_count_ = files.rates_.ledger_count();
    if (needs.entry_count) files.entry_count_ = files.rates_.entry_count();
  } catch (const DamagedCounter& damage) {
    start.status = SectionStatus::DamagedCounter;
    start.problem = damage.what();
    return start;
  }

  const bool open_entries = needs.entry_file == EntryFileUse::Yes ||
                            (needs.entry_file == EntryFileUse::WhenLedgerInUse && files.ledger_count_ != 0);
  if (open_entries) files.entries_.emplace(data_file_path(directory, kEntryFileName));

  start.status = SectionStatus::Ready;
  start.files.emplace(std::move(files));
  return start;
}

}  // namespace lx::data
