#pragma once
// The printed account lines of the reports over the client file: the
// heading line, and one line per client with its balance due and, when the
// balance is above the office's bill flag amount, the over-limit mark.

#include <string>
#include <string_view>

#include "records/client_ledger.h"

namespace lx {

class Host;

inline constexpr std::string_view kBalancePicture = "$########,.##";
// The mark of the printed listings (the summaries' arrowed mark is theirs).
inline constexpr std::string_view kOverLimitsMark = "  **** [Over Limits]";
// The printed listings begin at this column.
inline constexpr int kListingColumn = 10;
// An account line's columns without a mark, and with the listings' mark.
inline constexpr int kAccountLineColumns =
    kListingColumn - 1 + static_cast<int>(data::ClientLedger::kFileNumberWidth + data::ClientLedger::kNameWidth + 2 +
                                          data::ClientLedger::kResponsibilityWidth + 2 + kBalancePicture.size());
inline constexpr int kMarkedLineColumns = kAccountLineColumns + static_cast<int>(kOverLimitsMark.size());

// A balance equal to the flag amount is not over it, nor is a damaged one,
// nor is any balance over a damaged flag amount.
bool over_limit(double balance_due, float flag_amount);
// The balance through kBalancePicture: "$", then 12 places ("$    1,234.50");
// a damaged one as kDamagedBalanceText.
std::string balance_text(double balance_due);

// The date, "   ", the time and the heading at the listing column, then an
// empty line.
void print_listing_heading(Host& host, std::string_view heading);
// One client: file number (5), name (30), "  ", responsibility (5), "  ", the
// balance and `mark` (empty when not over the limit). Stored texts print with
// their control bytes as blanks.
void print_account_line(Host& host, const data::ClientLedger& client, std::string_view mark);

}  // namespace lx
