#pragma once
// One client's block on its pre-printed ledger sheet: the two opening lines
// with the amounts carried forward, one line per entry with the entry's
// arithmetic, the two closing lines with the new amounts, and the change of
// paper when an entry line would pass the bottom of the sheet.

#include <optional>
#include <string>
#include <string_view>

#include "books/posting_figures.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"

namespace lx {
class Host;
}

namespace lx::posting {

// The last line an entry may be printed on; the next one goes onto a new sheet.
inline constexpr int kBottomLine = 58;
// The columns of a sheet's widest line (an entry's running balance), for the
// printer's pitch; an amount too large for its picture prints wider.
inline constexpr int kLedgerSheetColumns = 130;

// The rates-and-dates values the sheets print and compute with.
struct RatesInForce {
  std::string month;
  std::string year;
  float mileage_rate = 0;
  float markup_percent = 0;
};

// One client's working values while its sheet is printed.
using PostingTotals = data::PostingTotals;

// `sheet_line` + 2; `running_balance` becomes the balance due after them.
void print_opening_lines(Host& host, const data::ClientLedger& client, const RatesInForce& rates,
                         PostingTotals& totals);
// One entry's line, the totals changed as its type says. A type letter that
// is not one of the seven is reported on the screen and changes nothing.
void print_entry_line(Host& host, const data::DailyEntry& entry, const RatesInForce& rates, PostingTotals& totals);
// `sheet_line` + 2, the two lines, then the form feed that ejects the sheet.
void print_closing_lines(Host& host, const data::ClientLedger& client, PostingTotals& totals);

}  // namespace lx::posting
