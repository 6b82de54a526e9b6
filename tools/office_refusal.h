#pragma once
// What keeps the reports from an office, as it keeps the programs from it:
// counts that no longer match the files. A report made from such an office
// would leave out clients or call it empty, so the statements, the aged
// list, every export and every reprint refuse it with the programs' words.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/office/office_view.h"

namespace lx::tools {

// The refusal ("Client Count Damaged: LXSCHED.DAT counts 0 client records,
// but LXACCTS.DAT holds 25. Nothing has been written. ..."), or none for an
// office the programs read, or whose data directory is not there (each
// command says so in its own way).
std::optional<std::string> office_refusal(const OfficeView& office);

// The refusal told on standard error as "lxtools: COMMAND: ...", true when there was one.
bool tell_office_refusal(const OfficeView& office, std::ostream& err, std::string_view command);

}  // namespace lx::tools
