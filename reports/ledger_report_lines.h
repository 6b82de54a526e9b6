#pragma once
// The pieces the reports of the client file are declared with: the keys they
// sort on and the lines they print and show.

#include <string>
#include <string_view>

#include "records/client_ledger.h"
#include "reports/account_lines.h"
#include "reports/report.h"

namespace lx {

// The screen preview marks every balance over the limit so, and two of the
// summaries print it too.
inline constexpr std::string_view kArrowedMark = " <<**** [Over Limits]";
inline constexpr int kArrowedLineColumns = kAccountLineColumns + static_cast<int>(kArrowedMark.size());

// The stored texts, trailing blanks kept, as sort keys.
const std::string& file_number_key(const ReportContext&, const data::ClientLedger& client);
const std::string& ledger_name_key(const ReportContext&, const data::ClientLedger& client);
const std::string& responsibility_key(const ReportContext&, const data::ClientLedger& client);

// The printed account line, marked with kOverLimitsMark or kArrowedMark when
// the balance is over the flag amount.
void print_line_marked_over_limits(const LedgerReportRun& run, const data::ClientLedger& client);
void print_line_marked_arrowed(const LedgerReportRun& run, const data::ClientLedger& client);

// The preview's line in black on grey: responsibility, file number and name
// as stored, the balance, and kArrowedMark when over the flag amount.
void show_account_line(const LedgerReportRun& run, const data::ClientLedger& client);

}  // namespace lx
