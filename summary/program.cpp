#include "summary/program.h"

#include "common/program_switch.h"
#include "common/section_screens.h"
#include "common/section_startup.h"
#include "platform/host.h"
#include "summary/summary_session.h"

namespace lx::summary {

namespace {

Step perform(SummarySession& run, Step step) {
  switch (step) {
    case Step::PrinterNote:
      return show_printer_note(run);
    case Step::Loading:
      return load_ledger_index(run);
    case Step::Sorting:
      return sort_ledger_index(run);
    case Step::Menu:
      return choose_listing(run);
    case Step::Preview:
      return preview_listing(run);
    case Step::Printing:
      return print_listing(run);
    case Step::FormFeed:
      return eject_page(run);
    case Step::End:
      break;
  }
  return Step::End;
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.printer().set_width(140);

  SectionStartup startup;
  startup.needs.ledger_file = true;
  startup.needs.entry_file = data::EntryFileUse::No;
  // The batch waiting to be posted is not the summaries' business.
  startup.needs.entry_count = false;
  startup.needs.use = data::OfficeUse::ReadsOnly;
  startup.unusable_advice = "No summary can be printed until this is put right.";
  startup.short_ledger_file = ShortLedgerFile::GoOn;
  startup.short_file_advice = "The missing records are listed empty, with a balance of 0.";
  data::SectionFiles files = start_section(host, startup);

  if (files.ledger_count() == 0) {
    show_no_records_screen(host, kSummaryFrame.title);
    host.printer().form_feed();
    return_to_main_menu(host);
  }

  SummarySession summary_run(host, *files.ledger(), files.ledger_count(),
                             files.rates().read(data::kRatesRecord).flag_amount());
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(summary_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::summary
