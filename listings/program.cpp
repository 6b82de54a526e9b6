#include "listings/program.h"

#include "common/ledger_reader_start.h"
#include "common/program_switch.h"
#include "listings/listings_session.h"
#include "platform/host.h"

namespace lx::listings {

namespace {

Step perform(ListingsSession& run, Step step) {
  switch (step) {
    case Step::PrinterNote:
      return show_printer_note(run);
    case Step::Menu:
      return choose_sort_key(run);
    case Step::Loading:
      return load_ledger_index(run);
    case Step::Refused:
      return refuse_choice(run);
    case Step::Sorting:
      return sort_ledger_index(run);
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
      start_ledger_reader(host, "No listing can be printed until this is put right.", kListingsFrame.title);
  ListingsSession listings_run(host, *files.ledger(), files.ledger_count(),
                               files.rates().read(data::kRatesRecord).flag_amount());
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(listings_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::listings
