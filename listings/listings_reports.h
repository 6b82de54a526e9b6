#pragma once
// The sorted listings: every client with its balance due, by file number, by
// name or by payment responsibility, and the steps of a run around their
// menu.

#include <array>

#include "screens/section_screens.h"
#include "screens/step_loop.h"
#include "reports/ledger_report_lines.h"
#include "reports/report.h"
#include "reports/report_steps.h"

namespace lx::listings {

inline constexpr ProgramFrame kListingsFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0}, " From Main Menu Section #5  ver 3.00 "};

// Choices 1 to 3 of the menu; closed files are listed too.
inline constexpr std::array<LedgerReport, 3> kListingsReports{{
    {.heading = "   ** Listing by FILE NUMBER **",
     .load = load_ledger_rows,
     .order = {.text = file_number_key},
     .print_line = print_line_marked_over_limits,
     .kind = "Account listing by file number",
     .columns = kMarkedLineColumns},
    {.heading = "   ** Listing by FILE NAME **",
     .load = load_ledger_rows,
     .order = {.text = ledger_name_key},
     .print_line = print_line_marked_over_limits,
     .kind = "Account listing by name",
     .columns = kMarkedLineColumns},
    {.heading = "   ** Listing by PAYMENT RESPONSIBILITY **",
     .load = load_ledger_rows,
     .order = {.text = responsibility_key},
     .print_line = print_line_marked_over_limits,
     .kind = "Account listing by payment responsibility",
     .columns = kMarkedLineColumns},
}};

enum class Step {
  PrinterNote,  // the compressed-font note; waits for a key
  Menu,         // the choice of sort key
  Loading,      // every client record into memory again, after each menu
  Choice,       // 4 ejects the page; a number other than 1 to 4 clears the screen, beeps and asks again
  Sorting,      // the clients on the chosen key, the gaps shown
  Printing,     // every client on the printer in sorted order
  FormFeed,     // the screen cleared and the page ejected, on every way out (choice 4 included)
  End,          // back to the main menu
};

void ask_sort_key(LedgerReportRun& run);
Step take_choice(LedgerReportRun& run);
void clear_and_eject_page(LedgerReportRun& run);

inline constexpr StepTable<LedgerReportRun, Step, 7> kListingsSteps{{
    {.step = Step::PrinterNote, .action = show_report_printer_note<data::ClientLedger>, .next = Step::Menu},
    {.step = Step::Menu, .action = ask_sort_key, .next = Step::Loading},
    {.step = Step::Loading, .action = load_report_rows<data::ClientLedger>, .next = Step::Choice},
    {.step = Step::Choice, .perform = take_choice},
    {.step = Step::Sorting, .action = sort_report_rows<data::ClientLedger>, .next = Step::Printing},
    {.step = Step::Printing, .action = print_report<data::ClientLedger>, .next = Step::FormFeed},
    {.step = Step::FormFeed, .action = clear_and_eject_page, .next = Step::End},
}};
static_assert(declares_every_step(kListingsSteps));

}  // namespace lx::listings
