#include "clients/program.h"

#include <string>

#include "clients/client_screen.h"
#include "clients/client_session.h"
#include "common/program_switch.h"
#include "common/section_startup.h"
#include "common/window.h"
#include "platform/host.h"

namespace lx::clients {

namespace {

Step perform(ClientSession& run, Step step) {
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
  host.printer().set_width(132);

  SectionStartup startup;
  startup.needs.ledger_file = true;
  startup.needs.entry_file = data::EntryFileUse::No;
  startup.needs.entry_count = false;
  startup.unusable_advice = "The client list cannot be used until this is put right.";
  startup.short_ledger_file = ShortLedgerFile::GoOn;
  startup.short_file_advice = "The missing records show empty until they are edited.";
  startup.refuse_while_posting_unfinished = true;
  data::SectionFiles files = start_section(host, startup);
  ClientSession client_run(host, *files.ledger(), files.rates(), files.ledger_count());

  show_start_screen(host);
  Step step = Step::OpeningQuestion;
  while (step != Step::End) step = perform(client_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::clients
