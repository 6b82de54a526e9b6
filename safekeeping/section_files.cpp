/*
 * Starts a program's run on the office's files, turning expected refusals into a status and a text
 * for the operator. The data directory is settled first, then the lock, then the checks, and only
 * then are files opened and counters read. Which checks apply depends on whether the run only
 * reads: a reader must find the files already there, a writer must pass the count and write
 * checks. A run that gets through receives one object that owns both the lock and the open files.
 */
#include "safekeeping/section_files.h"

#include <pwd.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "safekeeping/count_check.h"
#include "safekeeping/office_rights.h"

namespace lx::data {
namespace {

// The account database is asked first, by effective user id; the environment is only a fallback,
// and the bare number (such as "user 1000") the last resort, so the name is never empty.
std::string user_name(const terminal::Environment& setting) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 alone is not enough: getpwuid_r also returns 0 when the id has no entry, and
  // then leaves `found` null.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    // `pw_name` points into `buffer`, so it is copied into the returned string before the buffer
    // goes.
    return found->pw_name;
  }
  for (const char* name : {"USER", "LOGNAME"}) {
    if (auto value = setting(name); value && !value->empty()) return *value;
  }
  return "user " + std::to_string(::geteuid());
}

std::string host_name() {
  // Zero-filled, and gethostname is given one byte less than the array, so a name cut short still
  // ends in a null.
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "this computer";
  return name;
}

}  // namespace

OfficeHolder holder_for_this_run(std::string program_name, const terminal::Environment& setting, OfficeUse use,
                                 std::string since) {
  return OfficeHolder{std::move(program_name), user_name(setting), host_name(), std::move(since), use};
}

OfficeHolder holder_for_this_run(Host& host, OfficeUse use) {
  return holder_for_this_run(host.program_name(), [&host](std::string_view name) { return host.setting(name); }, use,
                             host.date_text() + " " + host.time_text());
}

SectionFiles::SectionFiles(DataLocationResult location, OfficeLock lock, RatesFile rates)
    : location_(std::move(location)), lock_(std::move(lock)), rates_(std::move(rates)) {}

// After the data directory is resolved: the lock, the checks and the files.
SectionStart open_section_files_in(Host& host, const SectionNeeds& needs, SectionStart start) {
  const bool only_reads = needs.use == OfficeUse::ReadsOnly;
  const std::filesystem::path directory = start.location.directory;
  const auto present = [&directory](std::string_view name) {
    // With an error code the test does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code unknown;
    return std::filesystem::is_regular_file(data_file_path(directory, name), unknown);
  };
  OfficeLockAttempt attempt = OfficeLock::take(directory, holder_for_this_run(host, needs.use));
  if (!attempt.granted()) {
    start.status = SectionStatus::InUse;
    start.holder = std::move(attempt.holder);
    return start;
  }
  // Before any file is opened (opening creates a missing one): a program
  // that writes must not make a lost count look like an office's own.
  if (needs.use != OfficeUse::ReadsOnly) {
    if (std::optional<std::string> damage = count_damage(read_counts_and_files(directory))) {
      start.status = SectionStatus::CountsDamaged;
      start.problem = std::move(*damage);
      return start;
    }
    // Every file the run may write is tried now, so that a refusal comes
    // before anything is written rather than half-way through a job.
    if (std::optional<std::string> refusal = office_write_refusal(directory)) {
      start.status = SectionStatus::FileRefused;
      start.problem = std::move(*refusal);
      return start;
    }
  }
  // A program that only reads opens the files only to read them.
  const RecordFile::Access access = only_reads ? RecordFile::Access::ReadOnly : RecordFile::Access::ReadWrite;
  // From here `files` owns the lock, so the early returns below close the files and then give the
  // lock up.
  SectionFiles files(start.location, std::move(*attempt.lock),
                     RatesFile(data_file_path(directory, kRatesFileName), access));
  // Set only for a reader.
  const bool ledger_missing = only_reads && !present(kLedgerFileName);
  if (needs.ledger_file && !ledger_missing) files.ledger_.emplace(data_file_path(directory, kLedgerFileName), access);

  try {
    // Read whatever the program asked for, because both the missing-file check and the
    // WhenLedgerInUse choice below depend on it.
    files.ledger_count_ = files.rates_.ledger_count();
    if (needs.entry_count) files.entry_count_ = files.rates_.entry_count();
  } catch (const DamagedCounter& damage) {
    start.status = SectionStatus::DamagedCounter;
    start.problem = damage.what();
    return start;
  }

  // With a count of 12 and no client file a reader stops here; with a count of 0 it goes on, and
  // `ledger()` returns null.
  if (ledger_missing && files.ledger_count_ > 0) {
    start.status = SectionStatus::NoDataFiles;
    start.problem = "LXACCTS.DAT is missing from " + directory.string() + ", but LXSCHED.DAT counts " +
                    std::to_string(files.ledger_count_) + " client records.";
    return start;
  }

  // Decided only after the counters are read: under WhenLedgerInUse a count of 0 leaves
  // `entries()` null.
  const bool open_entries = needs.entry_file == EntryFileUse::Yes ||
                            (needs.entry_file == EntryFileUse::WhenLedgerInUse && files.ledger_count_ != 0);
  if (open_entries) files.entries_.emplace(data_file_path(directory, kEntryFileName), access);

  start.status = SectionStatus::Ready;
  start.files.emplace(std::move(files));
  return start;
}

SectionStart open_section_files(Host& host, const SectionNeeds& needs) {
  SectionStart start;
  const bool only_reads = needs.use == OfficeUse::ReadsOnly;
  start.location = resolve_data_directory(host, only_reads ? MissingFolders::Report : MissingFolders::Make);
  // Tested ahead of the general check below, so that a reader is told there are no data files
  // rather than that the directory could not be resolved.
  if (only_reads && start.location.status == LocationStatus::FolderMissing) {
    start.status = SectionStatus::NoDataFiles;
    start.problem = "There are no data files in " + start.location.directory.string() + ": the folder is not there.";
    return start;
  }
  if (!start.location.ready()) {
    start.status = SectionStatus::NoDataDirectory;
    start.problem = start.location.problem;
    return start;
  }
  // A reference into `start`, so neither it nor `present` may be used once `start` is moved from
  // below.
  const std::filesystem::path& directory = start.location.directory;
  const auto present = [&directory](std::string_view name) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(data_file_path(directory, name), unknown);
  };
  // Checked before the lock too, which would leave its file in a folder that
  // holds no office.
  if (only_reads && !present(kRatesFileName)) {
    start.status = SectionStatus::NoDataFiles;
    start.problem = present(kLedgerFileName)
                        ? "LXSCHED.DAT, which counts the client records, is missing from " + directory.string() + "."
                        : "There are no data files in " + directory.string() + ".";
    return start;
  }
  // Copied because `start` is moved into the call and cannot supply the location to the handler.
  DataLocationResult location = start.location;
  try {
    // Only FileRefused becomes a status here; other exceptions pass on to the caller.
    return open_section_files_in(host, needs, std::move(start));
  } catch (const files::FileRefused& refusal) {
    SectionStart refused;
    refused.location = std::move(location);
    refused.status = SectionStatus::FileRefused;
    refused.problem = refusal.what();
    return refused;
  }
}


}  // namespace lx::data
