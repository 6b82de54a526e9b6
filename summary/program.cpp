#include "summary/program.h"

#include "common/ledger_reader_start.h"
#include "common/program_switch.h"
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
  data::SectionFiles files =
      start_ledger_reader(host, "No summary can be printed until this is put right.", kSummaryFrame.title);
  SummarySession summary_run(host, *files.ledger(), files.ledger_count(),
                             files.rates().read(data::kRatesRecord).flag_amount());
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(summary_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::summary
