// The index into file-number order: the stored texts compared by character
// code, so "100" comes before "20".

#include <string>

#include "common/section_screens.h"
#include "common/shell_sort.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step sort_ledger_index(SummarySession& run) {
  show_ledger_sort_screen(run.host, kSummaryFrame);
  shell_sort(run.index, [](const data::FileNumberKey& row) -> const std::string& { return row.file_number; },
             &run.host);
  return Step::Menu;
}

}  // namespace lx::summary
