/*
 * Opens the files a section needs and turns whatever stands in the way into a notice for the
 * operator, followed by the main menu. Once the files are open, the count, an unfinished restore
 * or posting, and the file sizes are checked in that order, and only then does the caller get
 * them. The section's SectionStartup says which files are opened, which of the optional checks
 * apply and whether a short client file stops it or is only announced.
 */
#include "sections/section_startup.h"

#include <cstdint>
#include <string>

#include "screens/program_switch.h"
#include "screens/setup_notice.h"
#include "safekeeping/count_check.h"
#include "safekeeping/posting_journal.h"
#include "safekeeping/snapshots.h"
#include "platform/host.h"

namespace lx {

namespace {

// Callers rely on this not coming back: start_section uses the opened files right after it without
// another test, and the checks need no return.
[[noreturn]] void refuse(Host& host, const SectionStartup& startup, std::string_view problem) {
  tell_operator_data_problem(host, kDataFileProblemTitle, problem, startup.unusable_advice, kBackToMenuKeyHint);
  return_to_main_menu(host);
}

// Counts whole records only: a file of ten and a half records gives 10.
std::int64_t records_held(const data::RecordFile& file, std::size_t record_length) {
  return static_cast<std::int64_t>(file.size_in_bytes() / record_length);
}

void check_ledger_file(Host& host, const SectionStartup& startup, data::SectionFiles& files) {
  // A client file this section did not ask for is not checked.
  if (files.ledger() == nullptr) return;
  const std::int64_t held = records_held(files.ledger()->records(), data::ClientLedger::kLength);
  // A file longer than its count passes; only counted records that are not there matter.
  if (held >= files.ledger_count()) return;
  // A last record cut short is read with the bytes it has (the rest as zero),
  // not as an empty one: the operator is told so.
  const bool cut_short = files.ledger()->records().size_in_bytes() % data::ClientLedger::kLength != 0;
  std::string problem = "LXACCTS.DAT holds " + std::to_string(held) + " client records, but " +
                        std::to_string(files.ledger_count()) + " are counted.";
  // With 41 whole records, part of another and 45 counted, the text says that 41 are held, 45 are
  // counted and record 42 is cut short.
  if (cut_short) problem += " Record " + std::to_string(held + 1) + " is cut short.";
  // Does not return for a section that cannot work with missing records; what follows is for those
  // that go on.
  if (startup.short_ledger_file == ShortLedgerFile::BackToMenu) refuse(host, startup, problem);
  std::string advice(startup.short_file_advice);
  // The section's own advice speaks of missing records as empty, which is not true of the one cut
  // short, so it is replaced.
  if (cut_short) {
    advice = "The record cut short is listed with what it holds, its missing bytes read as zero";
    // With 41 held and 42 counted, the cut record is the only one affected and the sentence ends
    // there. With 45 counted, records 43 to 45 are listed empty and the operator is told so.
    advice += held + 1 < files.ledger_count() ? "; the records past it are listed empty, with a balance of 0." : ".";
  }
  tell_operator_data_problem(host, kDataFileProblemTitle, problem, advice, kGoOnKeyHint);
}

// A batch counted past the end of the entry file would post or extend
// entries that were never stored.
void check_entry_file(Host& host, const SectionStartup& startup, data::SectionFiles& files) {
  // Nothing to check when the entry file was not opened or no entries are counted.
  if (files.entries() == nullptr || files.entry_count() <= 0) return;
  const std::int64_t held = records_held(files.entries()->records(), data::DailyEntry::kLength);
  if (held >= files.entry_count()) return;
  // Unlike a short client file, this is refused for every section that opens the entry file.
  refuse(host, startup,
         "LXENTRY.DAT holds " + std::to_string(held) + " daily entries, but " +
             std::to_string(files.entry_count()) + " are counted.");
}

}  // namespace

// Without a program name the rest of the holder is ignored and a general sentence is given.
// Otherwise user, host and time are each added only when known, so a holder with just a program
// and a host reads "... is using the office's files at ...".
std::string files_in_use_problem(const data::OfficeHolder& holder) {
  if (holder.program.empty()) return "Another program of the suite is using the office's files.";
  const std::string_view doing =
      holder.use == data::OfficeUse::ChangesBooks ? " is changing the office's files" : " is using the office's files";
  std::string text = holder.program + std::string(doing);
  if (!holder.user.empty()) text += " for " + holder.user;
  if (!holder.host.empty()) text += " at " + holder.host;
  if (!holder.since.empty()) text += " since " + holder.since;
  return text + ".";
}

SectionStartup ledger_reader_startup(std::string_view unusable_advice) {
  SectionStartup startup;
  startup.needs.ledger_file = true;
  // With no entry file opened, check_entry_file has nothing to look at and lets a reader through.
  startup.needs.entry_file = data::EntryFileUse::No;
  // The batch waiting to be posted is not a reader's business: a damaged
  // batch count must not keep the office from its listings.
  startup.needs.entry_count = false;
  startup.needs.use = data::OfficeUse::ReadsOnly;
  startup.unusable_advice = unusable_advice;
  // A reader only announces a short client file and goes on, as it changes nothing.
  startup.short_ledger_file = ShortLedgerFile::GoOn;
  startup.short_file_advice = "The missing records are listed empty, with a balance of 0.";
  return startup;
}

// The statuses with a notice of their own come first; anything else that is not ready falls to the
// general refusal. Each failing branch ends in the main menu, so the code below them can count on
// open files.
data::SectionFiles start_section(Host& host, const SectionStartup& startup) {
  data::SectionStart start = data::open_section_files(host, startup.needs);
  if (start.status == data::SectionStatus::NoDataDirectory) {
    tell_operator_to_run_setup(host, start.problem);
    return_to_main_menu(host);
  }
  if (start.status == data::SectionStatus::InUse) {
    tell_operator_data_problem(host, kFilesInUseTitle, files_in_use_problem(start.holder), kFilesInUseAdvice,
                               kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  if (start.status == data::SectionStatus::FileRefused) {
    tell_operator_data_problem(host, kFileRefusedTitle, start.problem, kFileRefusedAdvice, kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  if (start.status == data::SectionStatus::NoDataFiles) {
    tell_operator_data_problem(host, kNoDataFilesTitle, start.problem,
                               "Nothing was made there. Check the data drive and path (item 7, SETUP).",
                               kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  if (start.status == data::SectionStatus::CountsDamaged) {
    tell_operator_data_problem(host, kCountsDamagedTitle,
                               start.problem + " " + data::count_damage_ways_out(start.location.directory),
                               startup.unusable_advice, kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  // Also catches a start that calls itself ready but brought no files, which the next line would
  // dereference.
  if (!start.ready() || !start.files) refuse(host, startup, start.problem);
  data::SectionFiles& files = *start.files;
  // Has to be tested here, because check_ledger_file lets a negative count pass: any file holds at
  // least that many records.
  if (startup.refuse_negative_ledger_count && files.ledger_count() < 0) {
    refuse(host, startup,
           "The number of client records in LXSCHED.DAT is " + std::to_string(files.ledger_count()) +
               ", below zero.");
  }
  // Part restored files are no office's books: every program waits until
  // the restore is finished or undone.
  if (const auto stopped = data::stopped_restore(files.location().directory)) {
    // Asked before the file sizes are checked, so files that disagree because of a half-done
    // restore are reported as that and not as short.
    tell_operator_data_problem(host, kRestoreNotFinishedTitle, data::stopped_restore_text(*stopped),
                               startup.unusable_advice, kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  // Only sections that ask for it are stopped by an unfinished posting, whereas an unfinished
  // restore stops them all.
  if (startup.refuse_while_posting_unfinished && data::posting_interrupted(files.location().directory)) {
    tell_operator_data_problem(host, kPostingNotFinishedTitle,
                               "A posting of the daily entries was stopped part-way and must be "
                               "finished through item 3 of the main menu first.",
                               startup.unusable_advice, kBackToMenuKeyHint);
    return_to_main_menu(host);
  }
  // The client file's check may only give its notice and return, so the entry file's check still
  // runs after it and can refuse.
  check_ledger_file(host, startup, files);
  check_entry_file(host, startup, files);
  // files is a reference into start, so without the move the return would try to copy.
  return std::move(files);
}

}  // namespace lx
