#pragma once
// The rules the four data files must keep, checked without changing
// anything: counters finite and in range, file lengths against the counts,
// file numbers that appear twice, entries without a client, fields outside
// their sets, numbers that are not finite, a posting stopped part-way. Pure: the
// files are loaded first (load_image), so any bytes can be checked.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "records/client_contacts.h"
#include "records/data_directory.h"
#include "records/field_codec.h"
#include "books/posting_history.h"
#include "safekeeping/pending_entry.h"
#include "safekeeping/posting_journal.h"
#include "records/read_only_file.h"

namespace lx::data {

// One file as the check sees it: whether it is there, its whole length, and
// its first bytes (as many as the check reads of it).
struct FileImage {
  ReadOnlyFile::State state = ReadOnlyFile::State::Missing;
  std::string problem;     // why it cannot be read (UTF-8)
  std::uint64_t size = 0;  // the whole file's length
  RecordBytes head;        // its first bytes, at most the limit it was loaded with

  // An open file holding exactly `bytes`.
  static FileImage of(std::string_view bytes);
  // Record `number` (from 1) of `length` bytes; zero bytes past the head.
  RecordBytes record(std::uint64_t number, std::size_t length) const;
};

// The bytes the check reads of each file at most: every record a counter in
// range can name.
std::uint64_t checked_bytes_of_location();
std::uint64_t checked_bytes_of_rates();
std::uint64_t checked_bytes_of_ledgers();
std::uint64_t checked_bytes_of_entries();

// The first `byte_limit` bytes of an opened file.
FileImage load_image(const ReadOnlyFile& file, std::uint64_t byte_limit);

struct OfficeFiles {
  FileImage location;           // LXDRIVE.DAT
  DataLocationResult resolved;  // where it leads; the data files are checked only when ready
  FileImage rates;              // LXSCHED.DAT
  FileImage ledgers;            // LXACCTS.DAT
  FileImage entries;            // LXENTRY.DAT
  JournalReading journal;       // the posting's recovery journal, as read_posting_journal gives it
  HistoryReading history;       // the posting history, as read_posting_history gives it
  // An append of clients stopped before its count was on the disk
  // (client_appending.h): the records past the count are its, never read.
  bool client_append_unfinished = false;
  // The pending entry files of runs that are gone (pending_entry.h): entries
  // printed on the audit trail but not stored in the batch.
  std::vector<std::string> orphan_entries;
  // Those of them that hold an import's entries, pending together.
  std::vector<OrphanImport> orphan_imports;
  // The clients' contact details beside the client file (client_contacts.h).
  ContactsReading contacts;
  // The history removed or cut since the office last wrote it (lost_history.h).
  std::optional<std::string> lost_history;
};

// One rule broken: the file, the record (0 for the file as a whole), the
// field (empty for the record or the file as a whole) and what is wrong, in
// UTF-8 with stored texts shown as their glyphs.
struct Finding {
  std::string file;
  std::int64_t record = 0;
  std::string field;
  std::string problem;
};

// "LXACCTS.DAT record 3 balance_due: NaN is not a finite number"
std::string finding_line(const Finding& finding);

// The finding for a stored figure that is not a finite number (NaN or an
// infinity), none for a finite one. The programs that read such a figure
// name it in these words too.
std::optional<Finding> figure_not_finite(std::string_view file, std::int64_t record, std::string_view field,
                                         double value, Precision precision);

// Every rule broken, file by file in the order the suite reads them
// (location, rates, ledgers, entries, journal), records in order.
std::vector<Finding> check_office_files(const OfficeFiles& files);

// The suite's sets, for the screens that show a field's meaning too.
bool is_entry_type(std::string_view stored);  // one of T M A P N R F
bool is_month_text(std::string_view stored);  // JAN to DEC in any case, or the erase's "___"
bool is_year_text(std::string_view stored);   // 1989, 89, '89, or the erase's "____"
bool is_day_text(std::string_view stored);    // a value 1 to 31, as the daily input's day check takes it

}  // namespace lx::data
