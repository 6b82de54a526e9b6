#pragma once
// The kept copy of the audit trail. Everything a run that stores entries
// hands to the printer (the run header, each entry's line, the paper changes
// and the closing line) is also written to a file of that run under LXAUDIT
// in the data directory, in the text the default printer's files hold, so
// that a lost page of the batch waiting can be printed again as it was
// printed: the trail holds more than the batch (sections/audit_trail.h).
//
// Each run has its own file, named by the time the run began, its process
// and a sequence, so that several operators can type at once and the files
// sort in the order the runs began:
//   LXAUDIT/20261225-104512.345-0004711-01.txt
// An entry's line is on the disk before the entry is stored; a line the
// printer could not take is taken back out. The copies belong to the batch
// waiting: the posting removes them once the batch is posted. Beside each,
// its record says what its run printed (sections/audit_copy_identity.h).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/printer.h"
#include "records/batch_identity.h"

namespace lx {

inline constexpr std::string_view kAuditCopyFolderName = "LXAUDIT";

// What is kept and where: the audit trail of the batch waiting (LXAUDIT), or
// the ledger sheets of the last posting (LXSHEETS), kept the same way so that
// a printer that fails after the books are posted loses no sheet.
struct KeptCopies {
  std::string_view folder;
  std::string_view what;  // for a message: "The copy of the audit trail"
  // Whether each copy keeps a record beside it (audit_copy_identity.h), for
  // the check of the batch's trail; the sheets are only printed again.
  bool keeps_record = true;
};
inline constexpr KeptCopies kAuditTrailCopies{kAuditCopyFolderName, "The copy of the audit trail"};
inline constexpr KeptCopies kSheetCopies{"LXSHEETS", "The copy of the ledger sheets", false};

std::filesystem::path audit_copy_folder(const std::filesystem::path& data_directory,
                                        const KeptCopies& kept = kAuditTrailCopies);

// One run's copy, made at its first line. A copy that cannot be written (a
// full disk) fails as a printer does, with lx::PrinterError, so that the run
// stops short of storing the entry whose line it could not keep.
class AuditCopy : public PrinterSink {
 public:
  AuditCopy(std::filesystem::path data_directory, const ClockReading& start, const KeptCopies& kept = kAuditTrailCopies);
  ~AuditCopy() override;
  AuditCopy(const AuditCopy&) = delete;
  AuditCopy& operator=(const AuditCopy&) = delete;

  void line(std::string_view text) override;
  void form_feed() override;
  // Returns once every line so far is on the disk.
  void deliver() override;

  // The next line handed over is an entry's (counted in what identifies the copy).
  void next_line_is_entry() { next_is_entry_ = true; }

  // The bytes written so far, and back to that many after a line the
  // printer failed on (a copy cut back to nothing is removed, with its record).
  std::uintmax_t size() const { return size_; }
  void take_back(std::uintmax_t size) noexcept;
  // The file (empty before the first line).
  const std::filesystem::path& file() const { return file_; }

 private:
  // Appends `bytes` as one printed line (or a form feed), then the record.
  void write(std::string_view bytes, bool printed_line);
  // Writes what identifies the copy as it now stands; 0 or the errno.
  int record() noexcept;
  void open();
  std::filesystem::path data_directory_;
  ClockReading start_;
  KeptCopies kept_;
  std::filesystem::path file_;
  int fd_ = -1;
  int record_fd_ = -1;  // the copy's record, written over with each line
  std::uintmax_t size_ = 0;
  // What identifies the copy (audit_copy_identity.h), kept up with each write.
  std::size_t lines_ = 0;
  std::vector<std::uintmax_t> entry_ends_;  // where each entry's line ends
  bool next_is_entry_ = false;
  data::BatchChecksum checksum_;
};

// Keeps a copy of everything `printer` prints while this lives.
class KeptAuditCopy {
 public:
  KeptAuditCopy(Printer& printer, const std::filesystem::path& data_directory, const ClockReading& start,
                const KeptCopies& kept = kAuditTrailCopies);
  ~KeptAuditCopy();
  KeptAuditCopy(const KeptAuditCopy&) = delete;
  KeptAuditCopy& operator=(const KeptAuditCopy&) = delete;
  AuditCopy& copy() { return copy_; }

 private:
  Printer& printer_;
  AuditCopy copy_;
};

// The kept copies in the order their runs began.
std::vector<std::filesystem::path> audit_copies(const std::filesystem::path& data_directory,
                                                const KeptCopies& kept = kAuditTrailCopies);

// What a copy holds, as it was handed to the printer: each printed line
// (code-page-437 bytes) and each form feed.
struct KeptPrintout {
  std::vector<std::string> lines;  // a form feed as "\f"
  std::size_t printed_lines() const;
};
// The lines of a copy's text.
KeptPrintout kept_printout_of(std::string_view text);
// The lines of a copy's file; lx::RuntimeError when it cannot be read.
KeptPrintout read_kept_copy(const std::filesystem::path& copy);
// Hands a copy to the printer again.
void reprint(Printer& printer, const KeptPrintout& printout);

// Once the batch is posted, its copies go. The books are posted by then, so
// a copy that cannot be removed is not a failure of the posting; it would be
// reprinted with the next batch, named in the reprint's list of runs.
void remove_audit_copies(const std::filesystem::path& data_directory, const KeptCopies& kept = kAuditTrailCopies);
// The copies but `kept_file` (this run's) removed: a new posting's sheets
// replace the last posting's.
void remove_other_copies(const std::filesystem::path& data_directory, const KeptCopies& kept,
                         const std::filesystem::path& kept_file);

// A restore puts back a batch the copies present may not be of. They go with
// the files they were printed for, into the restore's undo snapshot `undo`;
// copies the restored snapshot `source` holds (an undo's) come back with its
// batch. Gives a line for the restore's report for each move, none when there
// were no copies either side.
std::vector<std::string> exchange_audit_copies(const std::filesystem::path& data_directory,
                                               const std::filesystem::path& source,
                                               const std::filesystem::path& undo);

}  // namespace lx
