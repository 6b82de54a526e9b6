/*
 * Sets up the console and printer, runs the shared start-up with the ledger readers' settings and
 * hands back the open files, or leaves for the main menu when no client is counted.
 */
#include "sections/ledger_reader_start.h"

#include "screens/program_switch.h"
#include "screens/section_screens.h"
#include "sections/section_startup.h"
#include "platform/host.h"

namespace lx {

data::SectionFiles start_ledger_reader(Host& host, std::string_view unusable_advice, std::string_view frame_title) {
  host.console().reset();
  host.printer().set_width(140);
  data::SectionFiles files = start_section(host, ledger_reader_startup(unusable_advice));
  if (files.ledger_count() == 0) {
    show_no_records_screen(host, frame_title);
    host.printer().form_feed();
    return_to_main_menu(host);
  }
  return files;
}

}  // namespace lx
