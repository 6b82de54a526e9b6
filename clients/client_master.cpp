/*
 * Opens the ledger and rates files for the client section, turns back to the main menu when they
 * or the record count cannot be used, and then runs the screens as a chain of steps. Each step
 * returns the one to do next, and perform calls the function for it, until Step::End. The steps
 * share one ClientRun, which carries the open files and the record count between them.
 */
#include "clients/client_master.h"

#include <cstdint>
#include <string>

#include "clients/client_run.h"
#include "clients/client_screen.h"
#include "clients/startup_notices.h"
#include "common/program_switch.h"
#include "common/setup_notice.h"
#include "common/window.h"
#include "datafiles/section_files.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

Step perform(ClientRun& run, Step step) {
  switch (step) {
    case Step::OpeningQuestion:
      return opening_question(run);
    case Step::Adding:
      return add_client(run);
    case Step::Check:
      return check_file_numbers(run);
    case Step::ListDecision:
      return list_decision(run);
    case Step::SelectionWithMainWindow:
      // Both selection steps call one function; the flag says whether the main window is drawn
      // first.
      return record_selection(run, true);
    case Step::Selection:
      return record_selection(run, false);
    case Step::RecordEditor:
      return record_editor(run);
    case Step::FinancialEditor:
      return financial_editor(run);
    case Step::OtherChanges:
      return other_changes_question(run);
    case Step::ReturnQuestion:
      return return_question(run);
    case Step::End:
      break;
  }
  return Step::End;
}

void show_start_screen(Host& host) {
  draw_main_window(host);
  draw_window(host, {4, 25, 7, 51, 2, 14, 2, 0, 1});
  say(host, 5, 27, {15, 2}, "80 Column Printers ");
  say(host, 6, 28, {15, 2}, "Compressed Font Optional");
  say(host, 6, 44, {27, 2}, "Optional");
  say(host, 15, 35, {27, 1}, "Tap any key");
  wait_for_key(host);
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.console().cls();
  // The page headings of a list without duplicates start at column 17 and carry a title of over 60
  // characters, so they run past column 80.
  host.printer().set_width(132);

  data::SectionNeeds needs;
  needs.ledger_file = true;
  needs.entry_file = data::EntryFileUse::No;
  needs.entry_count = false;
  data::SectionStart start = data::open_section_files(host, needs);
  if (!start.ready() || !start.files || start.files->ledger() == nullptr) {
    if (start.status == data::SectionStatus::DamagedCounter) {
      tell_operator_count_damaged(host, start.problem);
    } else {
      tell_operator_to_run_setup(host, start.problem);
    }
    // The code below relies on this call not coming back: it dereferences start.files at once.
    return_to_main_menu(host);
  }
  data::SectionFiles& files = *start.files;
  // The rates file allows -1 in its counters, but no client record is numbered
  // below 1: adding would then try to write record 0.
  if (files.ledger_count() < 0) {
    tell_operator_count_damaged(host, "The number of client records in LXSCHED.DAT is " +
                                          std::to_string(files.ledger_count()) + ", below zero.");
    return_to_main_menu(host);
  }
  // Integer division drops an incomplete last record: bytes for nine and a half records count as
  // nine.
  const std::int64_t records_held = static_cast<std::int64_t>(files.ledger()->records().size_in_bytes() /
                                                              data::ClientLedger::kLength);
  if (records_held < files.ledger_count()) tell_operator_ledger_short(host, records_held, files.ledger_count());
  ClientRun client_run(host, *files.ledger(), files.rates(), files.ledger_count());

  show_start_screen(host);
  // For example, N to this question leads to the check and then the list decision; with no
  // duplicates, N to changes and N to the printed list give Step::End.
  Step step = Step::OpeningQuestion;
  while (step != Step::End) step = perform(client_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::clients
