#include "posting/program.h"

#include <string>

#include "platform/printout_title.h"
#include "posting/ledger_sheet.h"
#include "screens/message_box.h"
#include "screens/program_switch.h"
#include "screens/section_screens.h"
#include "screens/step_loop.h"
#include "platform/runtime_error.h"
#include "sections/section_startup.h"
#include "posting/posting_session.h"
#include "platform/runtime_error.h"
#include "screens/setup_notice.h"
#include "sections/audit_copy.h"

namespace lx::posting {
namespace {

// `End` has no row, since it has no work to perform; a step added to the enum needs a row here and
// a larger table size.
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

// Once the history or the journal has been written to, clients may be posted.
std::string stopped_posting_text(const PostingSession& session) {
  if (!session.history && !session.journal) return "Nothing was posted: the batch still waits to be posted.";
  return "The posting stopped part-way: item 3 of the main menu finishes it once the cause is put right, and no "
         "client is posted twice.";
}

// Said once the books are posted and the printer then failed (the PDF
// printer writes its last sheet when the run ends): nothing is undone, and
// the sheets are kept.
void tell_posted_but_printer_failed(PostingSession& session, std::string_view why) {
  draw_program_frame(session.host, program_frame());
  tell_operator_data_problem(session.host, " Printer Problem ", why,
                             "The posting is complete. Its sheets are kept: lxtools reprint sheets prints them again.",
                             kBackToMenuKeyHint);
}

}  // namespace

// Only choice 1 counts as Continue; any other value, the initial 0 included, is taken as Cancel.
bool warning_continues(Host& host, std::span<const std::string> lines) {
  int choice = 0;
  WARNING(host, static_cast<int>(lines.size()), lines, "0", choice);
  return choice == 1;
}

// An empty watch is allowed: the session tests it before each call.
void run(Host& host) { run_watched(host, {}); }

void run_watched(Host& host, const WriteWatch& watch) {
  host.console().reset();
  host.console().cls();
  host.printer().set_width(140);
  host.printer().begin_printout(dated_printout(host.clock(), "Ledger sheets, posting of", kLedgerSheetColumns));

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
  } catch (const RuntimeError& error) {
    if (session.books_posted && dynamic_cast<const PrinterError*>(&error) != nullptr) {
      tell_posted_but_printer_failed(session, error.what());
      return_to_main_menu(host);
    }
    // Stopped by the disk (full, the file-size limit), a file refused or the
    // printer: the operator learns whether the books were touched, how to go
    // on, and where the sheets printed so far are.
    throw RuntimeError(std::string(error.what()) + ". " + stopped_posting_text(session) +
                       " The sheets printed so far are kept: lxtools reprint sheets prints them again.");
  }
  return_to_main_menu(host);
}

}  // namespace lx::posting
