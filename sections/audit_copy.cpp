/*
 * Appends what a printer is handed to a file of the run, and reads such files back for printing
 * again. A line or form feed goes through write, which opens the file at first use, extends the
 * size, counts and checksum, and then rewrites the record beside it. take_back cuts the file to an
 * earlier size and counts those values again from the bytes left. Later, audit_copies lists the
 * files, read_kept_copy splits one into lines and reprint hands them to a printer. The remaining
 * functions remove the copies or exchange them during a restore.
 */
#include "sections/audit_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/cp437.h"
#include "platform/office_files.h"
#include "platform/printers/printer_sinks.h"
#include "platform/runtime_error.h"
#include "records/disk_sync.h"
#include "sections/audit_copy_identity.h"

namespace lx {

namespace fs = std::filesystem;

namespace {

// audit_copies finds the copies by this extension, so copy_name must go on ending in it.
constexpr std::string_view kCopyExtension = ".txt";
// Two digits at most, as copy_name pads the sequence to two: "-100" would sort before "-99".
constexpr int kMostRunsAtOnce = 99;

[[noreturn]] void copy_failure(const KeptCopies& kept, const fs::path& file, std::string_view what, int error) {
  // What the operator is to put right: room on the disk, or the folder itself.
  const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
  throw PrinterError(std::string(kept.what) + " " + file.string() + " " + std::string(what) + " (" +
                     std::strerror(error) + "): " +
                     (full ? "the data directory's disk needs room" : "the data directory must take files there"));
}

// "20261225-104512.345-0004711-01.txt": the start to the millisecond, the
// process and the sequence of runs that began in the same millisecond.
std::string copy_name(const ClockReading& start, int sequence) {
  // Cut down, not rounded: 12.25 seconds become 12250 and print as "12.250". The clamp keeps a
  // reading of 60 or more at 59.999, so the field widths, and with them the sorting by name, hold.
  const int milliseconds = std::clamp(static_cast<int>(std::floor(start.second * 1000)), 0, 59'999);
  char name[64];
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d.%03d-%07d-%02d", start.year, start.month, start.day,
                start.hour, start.minute, milliseconds / 1000, milliseconds % 1000, static_cast<int>(::getpid()),
                sequence);
  return std::string(name) + std::string(kCopyExtension);
}

}  // namespace

fs::path audit_copy_folder(const fs::path& data_directory, const KeptCopies& kept) {
  return data_directory / kept.folder;
}

AuditCopy::AuditCopy(fs::path data_directory, const ClockReading& start, const KeptCopies& kept)
    : data_directory_(std::move(data_directory)), start_(start), kept_(kept) {}

// Closes the descriptors only; the files stay for a reprint. take_back sets both to -1 when it has
// closed them itself, so neither is closed twice.
AuditCopy::~AuditCopy() {
  if (fd_ >= 0) ::close(fd_);
  if (record_fd_ >= 0) ::close(record_fd_);
}

// Tries the sequences from 1 until a new file can be made, and fails with EEXIST after the last.
// File failures leave here as PrinterError, those of the record included.
void AuditCopy::open() {
  const fs::path folder = audit_copy_folder(data_directory_, kept_);
  try {
    files::ensure_folder(folder);
    for (int sequence = 1; sequence <= kMostRunsAtOnce; ++sequence) {
      const fs::path file = folder / copy_name(start_, sequence);
      // With O_APPEND the next write lands at the end of the file even after take_back has
      // shortened it; a plain file position would stay beyond the cut and leave a gap of zero
      // bytes.
      if (const std::optional<int> made = files::try_make_new(file, O_APPEND)) {
        fd_ = *made;  // read too, to count again what a line taken back leaves
        file_ = file;
        // fd_ and file_ are set by now because take_back(0) needs both to remove the new copy when
        // its record cannot be made.
        try {
          if (kept_.keeps_record) record_fd_ = files::make_new(identity_path(file));
        } catch (...) {
          take_back(0);
          throw;
        }
        data::try_sync_folder(folder);
        return;
      }
    }
  } catch (const files::FileRefused& refused) {
    // Told on the program's own screen, as the printer's failures are.
    throw PrinterError(refused.what());
  } catch (const files::FileFailure& failed) {
    copy_failure(kept_, failed.path(), "cannot be made", failed.error_number());
  }
  copy_failure(kept_, folder / copy_name(start_, kMostRunsAtOnce), "cannot be made", EEXIST);
}

// No part of what the disk refused stays in the copy.
void AuditCopy::write(std::string_view bytes, bool printed_line) {
  if (fd_ < 0) open();
  // The mark is used up by this write whatever it holds, so it cannot pass to a later line that is
  // no entry's.
  const bool entry = std::exchange(next_is_entry_, false) && printed_line;
  // Taken after open, so it is 0 for a run's first line: if that line fails, take_back removes the
  // whole copy.
  const std::uintmax_t before = size_;
  // The loop below shortens bytes as it goes, while the checksum needs the full text.
  const std::string_view whole = bytes;
  // One call may write only part of the bytes, so the loop goes on with the rest; a call broken
  // off by a signal is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      // A copy of the path, as take_back clears file_ when it cuts back to 0 and the message still
      // has to name the file. The error is saved first too, since take_back's own calls can change
      // errno.
      const fs::path file = file_;
      take_back(before);
      copy_failure(kept_, file, "cannot be written", error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    size_ += static_cast<std::uintmax_t>(written);
  }
  checksum_.add(std::span(reinterpret_cast<const std::uint8_t*>(whole.data()), whole.size()));
  if (printed_line) ++lines_;
  // Comes after size_ has grown, so it marks the end of the line. Entries of 40 and 50 bytes give
  // 40 and 90; take_back(40) then drops the 90 and keeps the 40.
  if (entry) entry_ends_.push_back(size_);
  if (const int error = record()) {
    // The line its record could not follow goes out of the copy again.
    const fs::path file = file_;
    take_back(before);
    copy_failure(kept_, identity_path(file), "cannot be written", error);
  }
}

int AuditCopy::record() noexcept {
  if (!kept_.keeps_record) return 0;
  return write_identity(record_fd_, {file_.stem().string(), lines_, entry_ends_.size(), size_, checksum_.value()});
}

// The default printer's text form, from the one place that writes it.
void AuditCopy::line(std::string_view text) {
  write(terminal::encoded_line(text, terminal::kTextFileEncoding), true);
}

// A form feed counts in the size and the checksum but not in the printed lines.
void AuditCopy::form_feed() { write(terminal::kTextFileEncoding.form_feed, false); }

void AuditCopy::deliver() {
  if (fd_ < 0) return;
  // fdatasync also brings the new file length to the disk, without which appended lines could not
  // be read back.
  while (::fdatasync(fd_) != 0) {
    if (errno != EINTR) copy_failure(kept_, file_, "cannot be written", errno);
  }
}

// The size must be one that size() gave between two lines, as a cut elsewhere would leave part of
// a line.
void AuditCopy::take_back(std::uintmax_t size) noexcept {
  if (fd_ < 0) return;
  // Cutting to 0 puts the object back to its unopened state, so a later write makes a file afresh.
  // file_ is cleared only after both removals, which need its path.
  if (size == 0) {
    // A run that printed nothing keeps no copy.
    ::close(fd_);
    fd_ = -1;
    if (record_fd_ >= 0) ::close(record_fd_);
    record_fd_ = -1;
    std::error_code ignored;
    fs::remove(identity_path(file_), ignored);
    fs::remove(file_, ignored);
    file_.clear();
    size_ = 0;
    lines_ = 0;
    entry_ends_.clear();
    checksum_ = {};
    return;
  }
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return;
  ::fdatasync(fd_);
  // What identifies the copy, counted again from what it now holds.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // Read back from the start because bytes cannot be taken out of a checksum once added.
  const ssize_t got = ::pread(fd_, bytes.data(), bytes.size(), 0);
  bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  size_ = bytes.size();
  checksum_ = {};
  checksum_.add(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  lines_ = kept_printout_of(bytes).printed_lines();
  while (!entry_ends_.empty() && entry_ends_.back() > size_) entry_ends_.pop_back();
  (void)record();  // a record that cannot follow leaves the copy named by the check
}

KeptAuditCopy::KeptAuditCopy(Printer& printer, const fs::path& data_directory, const ClockReading& start,
                             const KeptCopies& kept)
    : printer_(printer), copy_(data_directory, start, kept) {
  // The printer is given the address of copy_, so this object must stay in place, and the printer
  // must outlive it for the destructor's call.
  printer_.keep_copy(&copy_);
}

// Runs before copy_ is destroyed, so the printer is not left with a pointer to a dead sink.
KeptAuditCopy::~KeptAuditCopy() { printer_.keep_copy(nullptr); }

// A folder that is missing or cannot be opened gives an empty list, not a failure.
std::vector<fs::path> audit_copies(const fs::path& data_directory, const KeptCopies& kept) {
  std::vector<fs::path> copies;
  std::error_code error;
  for (fs::directory_iterator it(audit_copy_folder(data_directory, kept), error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == kCopyExtension) copies.push_back(it->path());
  }
  // Directory order is arbitrary; the names begin with the zero-padded start time, so sorting them
  // gives the order of the runs.
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::size_t KeptPrintout::printed_lines() const {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line != "\f";
  }));
}

KeptPrintout read_kept_copy(const fs::path& copy) {
  std::ifstream in(copy, std::ios::binary);
  if (!in) throw RuntimeError("Cannot read " + copy.string() + " (" + std::strerror(errno) + ")");
  return kept_printout_of(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Undoes what line and form_feed wrote. "AB", a line end, a form feed and "CD" give "AB", "\f" and
// "CD". A form feed is recognised only where a line would begin.
KeptPrintout kept_printout_of(std::string_view text) {
  KeptPrintout printout;
  const std::string_view form_feed = terminal::kTextFileEncoding.form_feed;
  const std::string_view line_end = terminal::kTextFileEncoding.line_end;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, form_feed.size(), form_feed) == 0) {
      printout.lines.emplace_back("\f");
      at += form_feed.size();
      continue;
    }
    // Without a closing line end the last line runs to the end of the text, and at then passes the
    // end and stops the loop.
    const std::size_t end = std::min(text.find(line_end, at), text.size());
    printout.lines.push_back(utf8_to_cp437(text.substr(at, end - at)));
    at = end + line_end.size();
  }
  return printout;
}

void reprint(Printer& printer, const KeptPrintout& printout) {
  for (const std::string& line : printout.lines) {
    if (line == "\f") {
      printer.form_feed();
      continue;
    }
    // A copy edited by hand can neither eject a page nor break a line.
    printer.print_stored(line);
    printer.end_line();
  }
}

void remove_audit_copies(const fs::path& data_directory, const KeptCopies& kept) {
  std::error_code ignored;
  fs::remove_all(audit_copy_folder(data_directory, kept), ignored);
  // The folder's own entry lies in the data directory, so that is the directory to sync.
  data::try_sync_folder(data_directory);
}

void remove_other_copies(const fs::path& data_directory, const KeptCopies& kept, const fs::path& kept_file) {
  std::error_code ignored;
  for (const fs::path& copy : audit_copies(data_directory, kept)) {
    // Paths are compared as written, so kept_file must be formed from the same data_directory; an
    // empty one matches nothing and all copies go.
    if (copy == kept_file) continue;
    // The record goes first: if the run stops between the two removals, the copy is still listed
    // and a later call removes it.
    fs::remove(identity_path(copy), ignored);
    fs::remove(copy, ignored);
  }
  data::try_sync_folder(audit_copy_folder(data_directory, kept));
}

std::vector<std::string> exchange_audit_copies(const fs::path& data_directory, const fs::path& source,
                                               const fs::path& undo) {
  std::vector<std::string> report;
  std::error_code error;
  const fs::path present = audit_copy_folder(data_directory);
  if (fs::is_directory(present, error)) {
    // The present copies leave before the restored ones arrive, so the two batches never mix in
    // one folder. Where the rename fails, as it does between file systems, they are removed
    // instead.
    fs::rename(present, undo / kAuditCopyFolderName, error);
    if (!error) {
      report.emplace_back("moved into the undo snapshot, as the copies of the batch before");
    } else {
      remove_audit_copies(data_directory);
      report.emplace_back("removed: they were of the batch before");
    }
  }
  const fs::path kept = source / kAuditCopyFolderName;
  if (fs::is_directory(kept, error)) {
    fs::copy(kept, present, fs::copy_options::recursive, error);
    if (!error) {
      report.emplace_back("put back with the batch they were printed for");
    } else {
      // Clears away a half-made copy, so that part of a trail does not pass for the whole. The
      // removal uses its own error code, so error still holds the reason for the report.
      remove_audit_copies(data_directory);
      report.emplace_back("of the batch put back could not be copied (" + error.message() + ")");
    }
  }
  data::try_sync_folder(data_directory);
  return report;
}

}  // namespace lx
