/*
 * Runs the client master list as a chain of steps over one ClientSession. After the printout is
 * titled and the data files are opened, the step loop calls the function listed for the current
 * step, and the step it returns is taken next. Step::End has no row in the table: it ends the
 * chain, and the main menu is started again.
 */
#include "clients/program.h"

#include <string>

#include "clients/client_screen.h"
#include "clients/client_session.h"
#include "screens/program_switch.h"
#include "screens/section_screens.h"
#include "sections/section_startup.h"
#include "screens/step_loop.h"
#include "screens/window.h"
#include "platform/host.h"
#include "platform/printout_title.h"

namespace lx::clients {

namespace {

// Two steps share record_selection and differ only in whether the main window is drawn first; a
// step picks between them by the Step it returns.
constexpr StepTable<ClientSession, Step, 10> kSteps{{
    {.step = Step::OpeningQuestion, .perform = opening_question},
    {.step = Step::Adding, .perform = add_client},
    {.step = Step::Check, .perform = check_file_numbers},
    {.step = Step::ListDecision, .perform = list_decision},
    {.step = Step::SelectionWithMainWindow,
     .perform = [](ClientSession& run) { return record_selection(run, true); }},
    {.step = Step::Selection, .perform = [](ClientSession& run) { return record_selection(run, false); }},
    {.step = Step::RecordEditor, .perform = record_editor},
    {.step = Step::FinancialEditor, .perform = financial_editor},
    {.step = Step::OtherChanges, .perform = other_changes_question},
    {.step = Step::ReturnQuestion, .perform = return_question},
}};
static_assert(declares_every_step(kSteps));

void show_start_screen(Host& host) {
  draw_main_window(host);
  draw_window(host, printer_window(2));
  say(host, 5, 27, {15, 2}, "80 Column Printers ");
  say(host, 6, 28, {15, 2}, "Compressed Font Optional");
  // Column 44 is 28 plus the 16 characters of "Compressed Font ", so this repaints the last word
  // of that line.
  say(host, 6, 44, {27, 2}, "Optional");
  say(host, 15, 35, {27, 1}, "Tap any key");
  wait_for_key(host);
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.printer().set_width(132);
  host.printer().begin_printout(dated_printout(host.clock(), "Client list", kClientListColumns));

  SectionStartup startup;
  startup.needs.ledger_file = true;
  startup.needs.entry_file = data::EntryFileUse::No;
  startup.needs.entry_count = false;
  startup.unusable_advice = "The client list cannot be used until this is put right.";
  startup.short_ledger_file = ShortLedgerFile::GoOn;
  startup.short_file_advice = "The missing records show empty until they are edited.";
  startup.refuse_while_posting_unfinished = true;
  data::SectionFiles files = start_section(host, startup);
  // Dereferencing the ledger relies on needs.ledger_file being set above. The files are declared
  // before the session, so they outlive it.
  ClientSession client_run(host, *files.ledger(), files.rates(), files.ledger_count(), files.location().directory);

  show_start_screen(host);
  run_steps(kSteps, client_run, Step::OpeningQuestion);

  return_to_main_menu(host);
}

}  // namespace lx::clients
