#pragma once
// The screens around one client's sheet: the error-recovery advice, getting
// the right sheet into the printer at the right line, and the "Please Wait"
// window the sheet is printed under.

#include <cstddef>

#include "records/client_ledger.h"
#include "posting/ledger_sheet.h"

namespace lx {
class Host;
}

namespace lx::posting {

// The highest last line a sheet can be left at (an entry on line 58 and the
// two closing lines): the automatic starting line is taken only up to it.
inline constexpr int kHighestLastLine = kBottomLine + 2;

void show_advice_screen(Host& host);

// The placement prompts, the possible-new-account prompt, the starting row
// (typed, or the automatic one from `sheet_line`) and the paper fed down to
// it; `sheet_line` ends as the row the block follows.
void prepare_sheet(Host& host, const data::ClientLedger& client, std::size_t entries, PostingTotals& totals);

void show_please_wait(Host& host);
// The position in the batch of the entry just printed.
void show_position(Host& host, std::size_t position);

}  // namespace lx::posting
