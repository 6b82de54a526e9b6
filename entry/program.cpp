/*
 * Runs a whole daily input session, from opening the office's files to the return to the main
 * menu. run() prepares the printout, has start_section() open the files, and builds one
 * EntrySession that the steps share. The rates are loaded and leftover entries settled before the
 * numbering starts, as later work depends on both. From then on each step does its part and names
 * the next one, beginning with the paper set-up. A printer error ends the steps with a message
 * instead of ending the program.
 */
#include "entry/program.h"

#include <array>
#include <string>

#include "sections/audit_copy.h"
#include "screens/message_box.h"
#include "screens/program_switch.h"
#include "sections/section_startup.h"
#include "screens/setup_notice.h"
#include "screens/step_loop.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/unstored_entries.h"
#include "sections/audit_trail.h"
#include "platform/host.h"
#include "platform/printout_title.h"
#include "platform/runtime_error.h"
#include "records/table_loading.h"
#include "safekeeping/entry_batch.h"

namespace lx::entry {

namespace {

// The order of the rows is not the order of the run, because each function returns the step to go
// to. paper_setup(), for example, returns its own step when the number of lines is refused, and
// review() can go back to NewEntry.
constexpr StepTable<EntrySession, Step, 17> kSteps{{
    {.step = Step::PaperSetup, .perform = paper_setup},
    {.step = Step::PrinterQuestion, .perform = printer_question},
    {.step = Step::RatesInEffect, .perform = rates_in_effect},
    {.step = Step::Confirmation, .perform = confirmation},
    {.step = Step::LoadClients, .perform = load_clients},
    {.step = Step::NewEntry, .perform = new_entry},
    {.step = Step::Day, .perform = day_prompt},
    {.step = Step::FileNumber, .perform = file_number_prompt},
    {.step = Step::Consultant, .perform = consultant_prompt},
    {.step = Step::EntryType, .perform = entry_type_prompt},
    {.step = Step::Source, .perform = source_prompt},
    {.step = Step::Figures, .perform = figures},
    {.step = Step::Comments, .perform = comments_prompt},
    {.step = Step::Review, .perform = review},
    {.step = Step::FinalCheck, .perform = final_check},
    {.step = Step::Store, .perform = store_entry},
    {.step = Step::EndOfRun, .perform = end_of_run},
}};
static_assert(declares_every_step(kSteps));

// Without client ledgers there is nothing an entry could be posted to.
[[noreturn]] void refuse_without_clients(Host& host) {
  draw_frame(host, false);
  const std::array<std::string, 6> lines{
      "You have not run section #1 from the Main Menu",
      "",
      "You MUST have Ledger Sheets with File Numbers",
      "before you can run this section.",
      "",
      "Tap any key when ready",
  };
  int choice = 0;
  WARNING(host, 6, lines, "0", choice);
  // This call must not come back: the function is declared [[noreturn]], and run() goes on to use
  // the entries pointer that may have been null.
  return_to_main_menu(host);
}

// The audit trail cannot go on: the operator learns why on this screen, and
// the batch keeps the entries stored so far, each with its line taken.
void tell_printer_failure(Host& host, std::string_view why) {
  draw_frame(host, false);
  tell_operator_data_problem(host, " Printer Problem ", why,
                             "The entry was not stored; the entries stored before it are in the batch. "
                             "Put right what is named above, then choose item 2 again.",
                             kBackToMenuKeyHint);
}

// Copies the rates into the session once, so its steps work with the same figures throughout. It
// appends to the list of professionals, so a second call on the same session would list everyone
// twice.
void load_rates(EntrySession& run) {
  const data::RateRecord rates = run.rates.read(data::kRatesRecord);
  run.month = rates.rate_month();
  run.year = rates.rate_year();
  run.mileage_rate = rates.mileage_rate();
  run.markup_percent = rates.markup_percent();
  const std::vector<data::RateRecord> slots = data::load_professionals(run.rates, data::kRatesRecord);
  for (int slot = 1; slot <= data::kEditableProfessionals; ++slot) {
    // Slots count from 1 and the vector from 0, so slot 1 is element 0. The index is not checked,
    // so the vector must hold at least kEditableProfessionals slots, and kRatesRecord of them for
    // the default below.
    const data::RateRecord& record = slots[static_cast<std::size_t>(slot - 1)];
    run.professionals.push_back({record.prof_id(), record.prof_name(), record.prof_rate()});
  }
  // The default identifier is kept in the identifier field of the slot numbered kRatesRecord, not
  // in one of its own.
  run.default_id = slots[static_cast<std::size_t>(data::kRatesRecord - 1)].prof_id();
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.console().cls();
  host.printer().set_width(132);
  host.printer().begin_printout(dated_printout(host.clock(), "Audit trail, daily input of", kAuditTrailColumns));

  SectionStartup startup;
  startup.needs.ledger_file = true;
  // The entry file is asked for conditionally, so entries() can be null afterwards; the test after
  // start_section() covers that as well as an office without clients.
  startup.needs.entry_file = data::EntryFileUse::WhenLedgerInUse;
  startup.needs.entry_count = true;
  startup.needs.use = data::OfficeUse::TypesEntries;
  startup.unusable_advice = "Nothing has been stored in the daily entries.";
  startup.short_ledger_file = ShortLedgerFile::BackToMenu;
  startup.refuse_while_posting_unfinished = true;
  data::SectionFiles files = start_section(host, startup);
  if (files.ledger_count() == 0 || files.entries() == nullptr) refuse_without_clients(host);

  EntrySession session(host, files.office_lock(), files.location().directory, *files.ledger(), files.rates(),
                       *files.entries(), files.ledger_count());
  KeptAuditCopy kept_copy(host.printer(), files.location().directory, host.clock());
  // The session gets a bare pointer into kept_copy, which therefore has to stay alive until the
  // last step has run. It is set before the entries are settled and the steps begin.
  session.audit_copy = &kept_copy.copy();
  load_rates(session);
  // Before this run counts from the batch: an entry another run printed but
  // did not store goes in first, or is dropped, as the operator says.
  settle_unstored_entries(session);
  // One past the number found at the start: with 12 found, this run begins at 13. Reading it
  // before the settling could miss an entry stored there.
  session.entry_number = data::entry_number_at_start(files.rates()) + 1;

  try {
    // Comes back when the steps are over. Only PrinterError is caught here; any other exception
    // passes on to the caller of run().
    run_steps(kSteps, session, Step::PaperSetup);
  } catch (const PrinterError& failure) {
    tell_printer_failure(host, failure.what());
  }
  return_to_main_menu(host);
}

}  // namespace lx::entry
