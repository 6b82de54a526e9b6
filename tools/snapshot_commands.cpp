// lxtools snapshots and lxtools restore: the copies the posting and the erase
// of the rates keep, listed and put back.

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "sections/audit_copy.h"
#include "sections/section_startup.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/section_files.h"
#include "safekeeping/snapshots.h"
#include "platform/host.h"
#include "tools/commands.h"
#include "tools/office/office_view.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

// Text longer than the width is left whole, so a long name pushes its line's later columns to the
// right instead of being cut.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

// Lists the snapshots without taking the office lock. One damaged snapshot does not stop the
// listing, but it turns the exit status into a problem; having none at all is a success.
int run_snapshots(const CommandLine& command_line) {
  const auto directory = office_data_directory(command_line, "snapshots");
  if (!directory) return kExitProblem;
  std::ostream& out = command_line.out;
  const std::vector<data::SnapshotListing> listings = data::list_snapshots(*directory);
  const std::string folder = visible_text(data::snapshots_folder(*directory).string());
  if (listings.empty()) {
    out << "No snapshots in " << folder
        << " yet: the posting (item 3) and the erase of the rates take one before they write.\n";
    return kExitSuccess;
  }
  out << "Snapshots in " << folder << " (oldest first; the last " << data::kSnapshotsKept << " are kept):\n";
  bool damaged = false;
  for (const data::SnapshotListing& listing : listings) {
    out << "  " << padded(visible_text(listing.name), 26);
    // check.list is dereferenced only once the check is sound; for a damaged snapshot the problems
    // are printed in place of its date, reason and counts.
    if (listing.check.sound()) {
      out << listing.check.list->taken << "  " << padded(visible_text(listing.check.list->reason), 38)
          << data::counts_text(listing.ledger_count, listing.entry_count) << "\n";
      continue;
    }
    damaged = true;
    out << "DAMAGED, cannot be restored:";
    for (const std::string& problem : listing.check.problems) out << " " << visible_text(problem);
    out << "\n";
  }
  out << "Put one back with: lxtools restore NAME\n";
  return damaged ? kExitProblem : kExitSuccess;
}

// Finds the copy, takes the office alone, restores, and then exchanges the audit trail's copies.
// The name is checked before the lock, so a mistyped one is told without holding up the office.
int run_restore(const CommandLine& command_line) {
  const auto directory = office_data_directory(command_line, "restore", true);
  if (!directory) return kExitProblem;
  const std::filesystem::path source = data::find_copy(*directory, command_line.arguments[1]);
  // With an error code the test gives false instead of throwing when the path cannot be examined;
  // the code itself is not looked at, as either case ends in the same message.
  std::error_code unknown;
  if (!std::filesystem::is_directory(source, unknown)) {
    command_line.err << "lxtools: restore: no snapshot is named " << visible_text(command_line.arguments[1])
                     << " (lxtools snapshots lists them), and no such folder is there.\n";
    return kExitProblem;
  }
  const ClockReading now = local_time_now();

  // Held until the function returns, so it also covers the exchange of the audit copies after the
  // restore.
  const auto lock = take_office_alone(command_line, *directory, "restore", now, "Nothing was restored");
  if (!lock) return kExitProblem;

  data::RestoreOutcome outcome;
  try {
    outcome = data::restore_copy(*directory, source, now);
  } catch (const data::RestoreRefused& refused) {
    // A refusal carries lines of detail besides its message, and they are printed indented beneath
    // it.
    command_line.err << "lxtools: restore: " << visible_text(refused.what()) << "\n";
    for (const std::string& line : refused.lines()) command_line.err << "  " << visible_text(line) << "\n";
    return kExitProblem;
  } catch (const RuntimeError& error) {
    // Before the first file is replaced a failure takes everything back;
    // after it, the stopped restore is named with its ways out.
    command_line.err << "lxtools: restore: " << visible_text(error.what()) << "\n";
    // What is in the directory decides the message, not the kind of error: only when no stopped
    // restore is found there may it say that the files are as they were.
    const auto stopped = data::stopped_restore(*directory);
    command_line.err << (stopped ? visible_text(data::stopped_restore_text(*stopped))
                                 : "Nothing was restored: the office's files are as they were.")
                     << "\n";
    return kExitProblem;
  }
  std::ostream& out = command_line.out;
  out << "Restored into " << visible_text(directory->string()) << " from " << visible_text(source.string()) << ":\n";
  for (const std::string& name : outcome.restored) out << "  " << name << "  put back\n";
  for (const std::string& name : outcome.removed) out << "  " << name << "  removed (the copy had none)\n";
  // The data location says where this computer keeps the files; the files came to it.
  for (const std::string& name : outcome.left) out << "  " << name << "  left as it is here\n";
  // This has to follow the restore, because the name of the undo snapshot comes from its outcome.
  // The exchange gets both folders, the copy restored from and the undo snapshot.
  const std::filesystem::path undo = data::find_copy(*directory, outcome.undo_snapshot);
  for (const std::string& move : exchange_audit_copies(*directory, source, undo))
    out << "  " << kAuditCopyFolderName << "/  the audit trail's kept copies " << move << "\n";
  // The undo is an ordinary snapshot name, so the same command takes the restore back.
  out << "The files as they were before are snapshot " << visible_text(outcome.undo_snapshot)
      << "; undo with: lxtools restore " << visible_text(outcome.undo_snapshot) << "\n";
  return kExitSuccess;
}

}  // namespace lx::tools
