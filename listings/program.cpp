#include "listings/program.h"

#include "common/program_switch.h"
#include "common/section_screens.h"
#include "common/section_startup.h"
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
  host.console().reset();
  host.printer().set_width(140);

  const SectionStartup startup = ledger_reader_startup("No listing can be printed until this is put right.");
  data::SectionFiles files = start_section(host, startup);

  if (files.ledger_count() == 0) {
    show_no_records_screen(host, kListingsFrame.title);
    host.printer().form_feed();
    return_to_main_menu(host);
  }

  ListingsSession listings_run(host, *files.ledger(), files.ledger_count(),
                               files.rates().read(data::kRatesRecord).flag_amount());
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(listings_run, step);

  return_to_main_menu(host);
}

}  // namespace lx::listings
