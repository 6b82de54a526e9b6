// lxtools repair counts: the counts of LXSCHED.DAT set from the files they
// count, shown first and written only when asked, after a snapshot.

#include <ostream>
#include <string>

#include "sections/section_startup.h"
#include "platform/runtime_error.h"
#include "records/rate_record.h"
#include "safekeeping/count_check.h"
#include "safekeeping/office_lock.h"
#include "safekeeping/section_files.h"
#include "safekeeping/snapshots.h"
#include "tools/commands.h"
#include "tools/visible_text.h"

namespace lx::tools {
namespace {

constexpr std::string_view kWriteWord = "--write";

// The order of the tests matters: a missing reading cannot be dereferenced, and a damaged one must
// not be shown as if its number meant something.
std::string shown(const std::optional<data::CounterReading>& reading) {
  if (!reading) return "missing";
  if (reading->damaged) return "damaged";
  return std::to_string(reading->value);
}

// A count that changes reads "ledger_count  12 -> 15  (reason)", one that does not reads
// "ledger_count  12  kept  (reason)".
void show_line(std::ostream& out, std::string_view name, const std::optional<data::CounterReading>& before,
               int after, bool changes, const std::string& reason) {
  out << "  " << name << "  " << shown(before);
  if (changes) out << " -> " << after;
  out << (changes ? "  (" : "  kept  (") << reason << ")\n";
}

}  // namespace

// Plans the repair, shows it, and with the write word takes a snapshot and applies it. words[1] is
// read without a check of the size, so the caller must pass the command and at least one more
// word.
int run_repair(const CommandLine& command_line) {
  const std::vector<std::string>& words = command_line.arguments;
  const bool write = words.size() == 3;
  if (words[1] != "counts" || (write && words[2] != kWriteWord)) {
    command_line.err << "lxtools: repair: only 'lxtools repair counts' (a dry run) and 'lxtools repair counts "
                     << kWriteWord << "' are known.\n";
    return kExitUsage;
  }
  const auto directory = office_data_directory(command_line, "repair");
  if (!directory) return kExitProblem;
  const ClockReading now = local_time_now();
  // The lock is taken before the plan is made, for a dry run too, and held until the function
  // returns, so the counts written are those planned under the same lock.
  const auto lock = take_office_alone(command_line, *directory, "repair", now, "Nothing was changed");
  if (!lock) return kExitProblem;

  const data::CountRepair repair = data::plan_count_repair(*directory);
  std::ostream& out = command_line.out;
  const std::string rates = visible_text(data::data_file_path(*directory, data::kRatesFileName).string());
  if (!repair.changes()) {
    out << "The counts in " << rates << " agree with the files: "
        << repair.ledger_count << " client records, entry_count " << repair.entry_count << ". Nothing to repair.\n";
    return kExitSuccess;
  }
  out << "The counts in " << rates << (write ? ", set from the files:\n" : " as the files call for them:\n");
  show_line(out, "ledger_count", repair.before.ledger_count, repair.ledger_count, repair.ledger_changes(),
            repair.ledger_reason);
  // The space after entry_count pads it to the twelve characters of ledger_count, so that the
  // readings line up.
  show_line(out, "entry_count ", repair.before.entry_count, repair.entry_count, repair.entry_changes(),
            repair.entry_reason);
  // Only the counts are set: rates and professionals lost with the file
  // come back from a snapshot or are typed again.
  if (!repair.before.entry_count) {
    out << "The rates and professionals of LXSCHED.DAT are not there to repair: put them back from a snapshot\n"
           "(lxtools snapshots), or type them again in the rates (item 2 of the main menu).\n";
  }
  if (!write) {
    out << "This was a dry run: nothing was written. Write them with: lxtools repair counts " << kWriteWord << "\n";
    // A dry run that found something to change does not end in success, so a script can tell it
    // from counts that agree.
    return kExitProblem;
  }
  // Declared outside the try because both the failure message of the write and the closing line
  // name the snapshot.
  std::string snapshot;
  try {
    snapshot = data::take_snapshot(*directory, now, "repair");
  } catch (const RuntimeError& error) {
    // The snapshot takes back what it began.
    command_line.err << "lxtools: repair: " << visible_text(error.what())
                     << "\nNothing was written: the counts are as they were; run it again once the cause is put "
                        "right.\n";
    return kExitProblem;
  }
  // Kept apart from the snapshot's try since the promise differs: a failure there has written no
  // counts, while one here may come between two writes, so the message points to the snapshot
  // instead.
  try {
    data::apply_count_repair(*directory, repair);
  } catch (const RuntimeError& error) {
    command_line.err << "lxtools: repair: " << visible_text(error.what())
                     << "\nThe counts may be set in part: run it again once the cause is put right. The files as "
                        "they were before are snapshot "
                     << visible_text(snapshot) << ".\n";
    return kExitProblem;
  }
  out << "Written. The files as they were before are snapshot " << visible_text(snapshot)
      << "; undo with: lxtools restore " << visible_text(snapshot) << "\n";
  return kExitSuccess;
}

}  // namespace lx::tools
