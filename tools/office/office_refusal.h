#pragma once
// What keeps the reports from an office, as it keeps the programs from it:
// counts that no longer match the files. A report made from such an office
// would leave out clients or call it empty, so the statements, the aged
// list, every export and every reprint refuse it with the programs' words.

#include <optional>
#include <string>
#include <string_view>

#include "tools/office/office_view.h"

namespace lx::tools {

// The refusal ("Client Count Damaged: LXSCHED.DAT counts 0 client records,
// but LXACCTS.DAT holds 25. Nothing has been written. ..."), or none for an
// office the programs read, or whose data directory is not there (each
// command says so in its own way). The commands tell it on standard error,
// the reader's printouts in its notice.
struct OfficeRefusal {
  std::string_view title;  // the programs' window title: " Client Count Damaged "
  std::string problem;
  std::string text() const;  // "Client Count Damaged: ..."
};
std::optional<OfficeRefusal> office_refusal(const OfficeView& office);

}  // namespace lx::tools
