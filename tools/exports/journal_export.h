#pragma once
// lxtools export journal: the posting history as one journal for the accountant.

#include <filesystem>

#include "records/calendar_date.h"
#include "tools/exports/export_files.h"

namespace lx::tools {

// The posting history with every live client's opening balance as of its
// first posting, each client's receivable under its present name, and a
// marked difference for each change of a balance outside the posting, dated
// as the statements date it. `today` dates the opening of an empty history.
ExportReport export_journal(const OfficeView& office, const std::filesystem::path& file,
                            const data::CalendarDate& today);

}  // namespace lx::tools
