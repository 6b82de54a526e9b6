#pragma once
// The account summaries: three reports of the clients' balances in
// file-number order, and the steps of a run around their menu.

#include <array>

#include "screens/section_screens.h"
#include "screens/step_loop.h"
#include "reports/ledger_report_lines.h"
#include "reports/report.h"
#include "reports/report_steps.h"

namespace lx::summary {

inline constexpr ProgramFrame kSummaryFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0},
                                            " From Main Menu Section #4  [ ver 3.00 ] "};

// A balance above 0, and 0 or a credit; a damaged balance is both.
bool owes(const ReportContext& context, const data::ClientLedger& client);
bool owes_nothing(const ReportContext& context, const data::ClientLedger& client);

// Choices 1 to 3 of the menu. All three are in file-number order, which the
// run sorts once, before the menu.
inline constexpr std::array<LedgerReport, 3> kSummaryReports{{
    {.heading = "   ** Listing of POSITIVE Values ONLY **",
     .load = load_ledger_rows,
     .selects = owes,
     .order = {.text = file_number_key},
     .print_line = print_line_marked_over_limits,
     .show_line = show_account_line,
     .preview_from = {23, 3},
     .kind = "Account summary, positive values",
     .columns = kMarkedLineColumns},
    {.heading = "    ** Listing of ALL Values **",
     .load = load_ledger_rows,
     .order = {.text = file_number_key},
     .print_line = print_line_marked_arrowed,
     .show_line = show_account_line,
     .kind = "Account summary, all values",
     .columns = kArrowedLineColumns},
    {.heading = "    ** Listing of ZERO & NEGATIVE Values **",
     .load = load_ledger_rows,
     .selects = owes_nothing,
     .order = {.text = file_number_key},
     .print_line = print_line_marked_arrowed,
     .show_line = show_account_line,
     .kind = "Account summary, zero and negative values",
     .columns = kAccountLineColumns},  // no balance of 0 or less is over the limit
}};

enum class Step {
  PrinterNote,  // the compressed-font note; waits for a key
  Loading,      // every client record into memory, showing the one being read
  Sorting,      // the clients into file-number order, the gaps shown
  Menu,         // the choice of summary; a number other than 1 to 4 beeps and asks again
  Preview,      // the chosen summary scrolls past on the screen
  Printing,     // the chosen summary on the printer
  FormFeed,     // the page ejected after it
  End,          // back to the main menu (choice 4 prints nothing)
};

Step choose_summary(LedgerReportRun& run);

inline constexpr StepTable<LedgerReportRun, Step, 7> kSummarySteps{{
    {.step = Step::PrinterNote, .action = show_report_printer_note<data::ClientLedger>, .next = Step::Loading},
    {.step = Step::Loading, .action = load_report_rows<data::ClientLedger>, .next = Step::Sorting},
    {.step = Step::Sorting, .action = sort_report_rows<data::ClientLedger>, .next = Step::Menu},
    {.step = Step::Menu, .perform = choose_summary},
    {.step = Step::Preview, .action = preview_report<data::ClientLedger>, .next = Step::Printing},
    {.step = Step::Printing, .action = print_report<data::ClientLedger>, .next = Step::FormFeed},
    {.step = Step::FormFeed, .action = eject_report_page<data::ClientLedger>, .next = Step::End},
}};
static_assert(declares_every_step(kSummarySteps));

}  // namespace lx::summary
