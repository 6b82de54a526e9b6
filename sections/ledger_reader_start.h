#pragma once
// The start of the summaries and the listings, which only read the client
// file: the console reset, the 140-column printer and the shared start-up.
// With no clients there is nothing to list: the no-records screen, a form
// feed and the main menu.

#include <string_view>

#include "safekeeping/section_files.h"

namespace lx {

class Host;

// The open files, or (never returning) a notice or the no-records screen
// titled `frame_title`, then the main menu. `unusable_advice` ends the
// notice of a location or file that cannot be used.
data::SectionFiles start_ledger_reader(Host& host, std::string_view unusable_advice, std::string_view frame_title);

}  // namespace lx
