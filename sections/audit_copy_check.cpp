/*
 * Lists the audit copy folder by run name, taking a name from a ".txt" copy or a ".sum" record
 * alike, so that either one without the other still shows up. For each run the record is read and
 * parsed first, since the copy can only be judged against it, and the first thing found wrong
 * becomes the run's one problem. The entry counts of the readable records are added up on the way
 * and held at the end against the entries waiting in the batch.
 */
#include "sections/audit_copy_check.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "sections/audit_copy_identity.h"
#include "records/batch_identity.h"

namespace lx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyExtension = ".txt";
// A record is a few lines; anything longer is not one.
constexpr std::uintmax_t kLongestRecord = 4096;

// The size is checked before the file is opened, so a huge file under a record's name is refused
// without being read into memory. A folder or a missing file gives nullopt as well.
std::optional<std::string> file_text(const fs::path& path, std::uintmax_t most) {
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > most || error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

// Only a count of exactly 1 takes the singular: 0 gives "0 lines".
std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The copy against its record; the problem, or nothing when it matches.
std::optional<std::string> compare(const fs::path& copy, const std::string& shown, const AuditCopyIdentity& identity,
                                   CheckedAuditCopy& checked) {
  std::error_code error;
  // symlink_status looks at the name itself, so a link whose target is gone counts as present and
  // is reported further down as unreadable, not as missing.
  if (!fs::exists(fs::symlink_status(copy, error))) {
    return shown + " is missing: its run printed " + plural(identity.lines, "line", "lines") + " (" +
           plural(identity.entries, "entry", "entries") + ") that no other copy holds";
  }
  std::error_code size_error;
  const std::uintmax_t size = fs::file_size(copy, size_error);
  if (size_error || !fs::is_regular_file(copy, error)) return shown + " cannot be read as a file";
  // The limit is the larger of the two sizes, so a copy longer than its record is still read whole
  // and its beginning can be compared.
  const auto text = file_text(copy, std::max(size, identity.bytes));
  if (!text) return shown + " cannot be read as a file";
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
  // With a record of 3300 bytes and a copy of 3420, the checksum is taken over the first 3300. If
  // it matches, 120 bytes were added; if not, the size test below reports the difference as an
  // edit.
  if (size > identity.bytes && data::crc32_of(bytes.first(identity.bytes)) == identity.checksum) {
    // The record is written after each line, and not waited for on the disk.
    return shown + " holds " + std::to_string(size - identity.bytes) +
           " bytes after what its record says its run printed: lines added since, or its run stopped (a power "
           "cut) before its record followed";
  }
  if (size != identity.bytes) {
    return shown + " is " + std::to_string(size) + " bytes, but its run printed " + std::to_string(identity.bytes) +
           ": it was edited or cut since";
  }
  // The sizes are equal from here on, so only changed contents can make the checksum differ.
  if (data::crc32_of(bytes) != identity.checksum) {
    return shown + " is not what its run printed (its checksum differs): it was edited or damaged since";
  }
  checked.printout = kept_printout_of(*text);
  // The bytes already match, so a difference here lies between the record's own line count and the
  // lines found in the text.
  if (checked.printout.printed_lines() != identity.lines) {
    return shown + " holds " + plural(checked.printout.printed_lines(), "line", "lines") + ", but its run printed " +
           std::to_string(identity.lines);
  }
  return std::nullopt;
}

}  // namespace

AuditCopiesCheck check_audit_copies(const fs::path& data_directory, int entries_waiting) {
  AuditCopiesCheck check;
  const fs::path folder = audit_copy_folder(data_directory);
  // Each run by its name: whether its copy and its record are there.
  std::map<std::string, std::pair<bool, bool>> runs;
  std::error_code error;
  // A folder that does not exist sets the error and the loop is not entered. No copy is then at
  // fault, but entries waiting are still reported below as having none.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (path.extension() == kCopyExtension) runs[path.stem().string()].first = true;
    if (path.extension() == kAuditIdentityExtension) runs[path.stem().string()].second = true;
  }
  for (const auto& [run, present] : runs) {
    // The extension is appended, not replaced: a run name such as 20261225-104512.345-0004711-01
    // has a dot of its own, and replace_extension would cut it off from ".345".
    const fs::path copy = folder / (run + std::string(kCopyExtension));
    const std::string shown = std::string(kAuditCopyFolderName) + "/" + copy.filename().string();
    CheckedAuditCopy checked{run, copy, {}, false};
    std::optional<std::string> problem;
    if (!present.second) {
      problem = shown + " has no record of what its run printed (" + run + std::string(kAuditIdentityExtension) +
                "): it was not made by a run of the suite, or its record was removed";
    } else {
      const auto text = file_text(identity_path(copy), kLongestRecord);
      const auto identity = text ? parse_identity(*text) : std::nullopt;
      if (!identity) {
        problem = std::string(kAuditCopyFolderName) + "/" + run + std::string(kAuditIdentityExtension) +
                  " is damaged: what its run printed cannot be told";
      } else if (identity->run != run) {
        // The record is well formed but names another run, as when it was renamed or copied; its
        // entries are not counted for this run.
        problem = std::string(kAuditCopyFolderName) + "/" + run + std::string(kAuditIdentityExtension) +
                  " is the record of another run, " + identity->run;
      } else {
        // Counted before the copy is compared, so a missing or edited copy is reported once, as a
        // problem, and its entries are not reported again as having no copy.
        check.entry_lines += identity->entries;
        problem = compare(copy, shown, *identity, checked);
      }
    }
    checked.sound = !problem;
    if (problem) check.problems.push_back(*problem);
    check.copies.push_back(std::move(checked));
  }
  // A negative count is raised to 0 first, since the cast would turn it into a huge number.
  const auto waiting = static_cast<std::size_t>(std::max(entries_waiting, 0));
  // Only a shortfall is told: with 13 lines counted and 20 entries waiting the text says 13 of 20.
  // It goes into a field of its own, so copies_match() can hold while sound() does not.
  if (check.entry_lines < waiting) {
    check.entries_without_copy = "The copies hold the lines of " + std::to_string(check.entry_lines) +
                                 " of the batch's " + plural(waiting, "entry", "entries") +
                                 ": the lines of the others are in no copy (printed before copies were kept, or "
                                 "their copy and its record were removed)";
  }
  return check;
}

}  // namespace lx
