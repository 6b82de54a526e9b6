#include "posting/program.h"

#include "screens/message_box.h"
#include "screens/program_switch.h"
#include "screens/section_screens.h"
#include "sections/section_startup.h"
#include "screens/step_loop.h"
#include "posting/posting_session.h"
#include "platform/runtime_error.h"
#include "screens/setup_notice.h"
#include "sections/audit_copy.h"

namespace lx::posting {
namespace {

constexpr StepTable<PostingSession, Step, 10> kSteps{{
    {.step = Step::Journal, .perform = check_journal},
    {.step = Step::UnstoredEntries, .perform = unstored_entries_check},
    {.step = Step::FirstWarning, .perform = first_warning},
    {.step = Step::PostedBatch, .perform = posted_batch_check},
    {.step = Step::PrinterScreen, .perform = printer_screen},
    {.step = Step::LoadLedgers, .perform = load_ledgers},
    {.step = Step::LoadEntries, .perform = load_entries},
    {.step = Step::CheckClients, .perform = check_clients},
    {.step = Step::PostClient, .perform = post_client},
    {.step = Step::EndOfRun, .perform = end_of_run},
}};
static_assert(declares_every_step(kSteps));

RatesInForce read_rates_in_force(const data::RatesFile& rates) {
  const data::RateRecord record = rates.read(data::kRatesRecord);
  return {record.rate_month(), record.rate_year(), record.mileage_rate(), record.markup_percent()};
}

}  // namespace

bool warning_continues(Host& host, std::span<const std::string> lines) {
  int choice = 0;
  WARNING(host, static_cast<int>(lines.size()), lines, "0", choice);
  return choice == 1;
}

namespace {

// The posting's words after a printer failed: whether the books are posted,
// and how to get the sheets again.
void tell_printer_failure(PostingSession& session, std::string_view why) {
  draw_program_frame(session.host, program_frame());
  tell_operator_data_problem(
      session.host, " Printer Problem ", why,
      session.books_posted
          ? "The posting is complete: every client is posted and the batch is marked as posted. The sheets are "
            "kept: print them again with  lxtools reprint sheets"
          : "The posting stopped part-way: choose item 3 again to finish it. The sheets printed so far are kept: "
            "print them again with  lxtools reprint sheets",
      kBackToMenuKeyHint);
}

}  // namespace

void run(Host& host) { run_watched(host, {}); }

void run_watched(Host& host, const WriteWatch& watch) {
  host.console().reset();
  host.console().cls();
  host.printer().set_width(140);

  SectionStartup startup;
  startup.needs.ledger_file = true;
  startup.needs.entry_file = data::EntryFileUse::WhenLedgerInUse;
  startup.needs.entry_count = true;
  startup.unusable_advice = "Nothing has been posted or printed, and the batch still waits to be posted.";
  data::SectionFiles files = start_section(host, startup);
  if (files.ledger_count() == 0 || files.entries() == nullptr) {
    show_no_records_screen(host, program_frame().title);
    return_to_main_menu(host);
  }

  PostingSession session(host, files.rates(), *files.ledger(), *files.entries(), files.location().directory,
                         files.ledger_count(), files.entry_count(), watch);
  session.rates_in_force = read_rates_in_force(files.rates());
  KeptAuditCopy kept_sheets(host.printer(), files.location().directory, host.clock(), kSheetCopies);
  session.sheet_copy = &kept_sheets.copy();
  try {
    run_steps(kSteps, session, Step::Journal);
    // A printer that makes its file at the end (the PDF printer) fails here,
    // after the books are posted: told in this window, not at the shell.
    host.printer().flush();
  } catch (const PrinterError& failure) {
    tell_printer_failure(session, failure.what());
  }
  return_to_main_menu(host);
}

}  // namespace lx::posting
