#pragma once
// The office's four files as the file tool sees them: opened for reading
// only, never created, the data directory found without making a folder.
// Both the full-screen reader and the commands start from here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/client_contacts.h"
#include "records/data_directory.h"
#include "safekeeping/file_check.h"
#include "records/rate_record.h"
#include "records/read_only_file.h"

namespace lx::tools {

// The four files in the order of the main menu's utility area.
enum class DataFile { Ledgers, Location, Rates, Entries };
inline constexpr DataFile kAllFiles[] = {DataFile::Ledgers, DataFile::Location, DataFile::Rates, DataFile::Entries};

std::string_view file_name(DataFile file);         // "LXACCTS.DAT"
std::string_view file_description(DataFile file);  // "client ledgers"
std::size_t record_length(DataFile file);          // 139, 72, 86, 136

struct OfficeView {
  data::ReadOnlyFile location_file;
  data::DataLocation location;
  data::DataLocationResult resolved;
  // The data files, when the data directory is there; Missing ones read as empty.
  std::optional<data::ReadOnlyFile> rates, ledgers, entries;
  // The counters as stored (record 22 and 23 of the rates file).
  data::CounterReading ledger_count, entry_count;
  // The live clients' file numbers by value, as the posting finds a client;
  // absent when the client file or its count cannot be read.
  std::optional<std::vector<float>> client_file_values;
  // The clients' contact details beside the client file.
  data::ContactsReading contacts;

  const data::ReadOnlyFile* file(DataFile which) const;
  // Records the reader can page through: those in the file (a partial last
  // one included) and, for the ledgers and entries, those counted; at least 1.
  std::uint64_t last_record(DataFile which) const;
  // The counted live records: `ledger_count`, or `entry_count` when a batch
  // waits (0 otherwise); 0 for the other files or a damaged counter.
  int live_count(DataFile which) const;
};

OfficeView open_office(const data::LocationContext& context);

// The check's input, loaded from the open files.
data::OfficeFiles check_input(const OfficeView& office);

// Where the files are and what each holds, one line each (UTF-8).
std::vector<std::string> summary_lines(const OfficeView& office);

// The text of the check, line by line (UTF-8): where the files are, what
// each holds, every finding, and a closing line.
struct CheckReport {
  std::vector<std::string> lines;
  std::size_t findings = 0;
  bool clean() const { return findings == 0; }
};
CheckReport check_report(const OfficeView& office);

}  // namespace lx::tools
