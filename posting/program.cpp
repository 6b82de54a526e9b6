#include "posting/program.h"

#include "common/message_box.h"
#include "common/program_switch.h"
#include "common/section_screens.h"
#include "common/section_startup.h"
#include "posting/posting_session.h"

namespace lx::posting {
namespace {

Step perform(PostingSession& session, Step step) {
  switch (step) {
    case Step::Journal: return check_journal(session);
    case Step::FirstWarning: return first_warning(session);
    case Step::PostedBatch: return posted_batch_check(session);
    case Step::PrinterScreen: return printer_screen(session);
    case Step::LoadLedgers: return load_ledgers(session);
    case Step::LoadEntries: return load_entries(session);
    case Step::CheckClients: return check_clients(session);
    case Step::PostClient: return post_client(session);
    case Step::EndOfRun: return end_of_run(session);
    case Step::End: break;
  }
  return Step::End;
}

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
  Step step = Step::Journal;
  while (step != Step::End) step = perform(session, step);
  return_to_main_menu(host);
}

}  // namespace lx::posting
