#include "posting/program.h"

#include "screens/message_box.h"
#include "screens/program_switch.h"
#include "screens/section_screens.h"
#include "sections/section_startup.h"
#include "screens/step_loop.h"
#include "posting/posting_session.h"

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
  run_steps(kSteps, session, Step::Journal);
  return_to_main_menu(host);
}

}  // namespace lx::posting
