#include "entry/program.h"

#include <array>
#include <string>

#include "common/message_box.h"
#include "common/program_switch.h"
#include "common/section_startup.h"
#include "safekeeping/entry_batch.h"
#include "records/table_loading.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

Step perform(EntrySession& run, Step step) {
  switch (step) {
    case Step::PaperSetup: return paper_setup(run);
    case Step::PrinterQuestion: return printer_question(run);
    case Step::RatesInEffect: return rates_in_effect(run);
    case Step::Confirmation: return confirmation(run);
    case Step::LoadClients: return load_clients(run);
    case Step::NewEntry: return new_entry(run);
    case Step::Day: return day_prompt(run);
    case Step::FileNumber: return file_number_prompt(run);
    case Step::Consultant: return consultant_prompt(run);
    case Step::EntryType: return entry_type_prompt(run);
    case Step::Source: return source_prompt(run);
    case Step::Figures: return figures(run);
    case Step::Comments: return comments_prompt(run);
    case Step::Review: return review(run);
    case Step::FinalCheck: return final_check(run);
    case Step::Store: return store_entry(run);
    case Step::EndOfRun: return end_of_run(run);
    case Step::End: break;
  }
  return Step::End;
}

// Without client ledgers there is nothing an entry could be posted to.
[[noreturn]] void refuse_without_clients(Host& host) {
  draw_frame(host, false);
  const std::array<std::string, 6> lines{
      "You have not run section #1 from the Main Menu",
      "",
      "You MUST have Ledger Sheets with File Numbers",
      "before you can run this section.",
      "",
      "Tap any key when ready",
  };
  int choice = 0;
  WARNING(host, 6, lines, "0", choice);
  return_to_main_menu(host);
}

void load_rates(EntrySession& run) {
  const data::RateRecord rates = run.rates.read(data::kRatesRecord);
  run.month = rates.rate_month();
  run.year = rates.rate_year();
  run.mileage_rate = rates.mileage_rate();
  run.markup_percent = rates.markup_percent();
  const std::vector<data::RateRecord> slots = data::load_professionals(run.rates, data::kRatesRecord);
  for (int slot = 1; slot <= data::kEditableProfessionals; ++slot) {
    const data::RateRecord& record = slots[static_cast<std::size_t>(slot - 1)];
    run.professionals.push_back({record.prof_id(), record.prof_name(), record.prof_rate()});
  }
  run.default_id = slots[static_cast<std::size_t>(data::kRatesRecord - 1)].prof_id();
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.console().cls();
  host.printer().set_width(132);

  SectionStartup startup;
  startup.needs.ledger_file = true;
  startup.needs.entry_file = data::EntryFileUse::WhenLedgerInUse;
  startup.needs.entry_count = true;
  startup.needs.use = data::OfficeUse::TypesEntries;
  startup.unusable_advice = "Nothing has been stored in the daily entries.";
  startup.short_ledger_file = ShortLedgerFile::BackToMenu;
  startup.refuse_while_posting_unfinished = true;
  data::SectionFiles files = start_section(host, startup);
  if (files.ledger_count() == 0 || files.entries() == nullptr) refuse_without_clients(host);

  EntrySession session(host, files.office_lock(), *files.ledger(), files.rates(), *files.entries(),
                       files.ledger_count());
  load_rates(session);
  session.entry_number = data::entry_number_at_start(files.rates()) + 1;

  Step step = Step::PaperSetup;
  while (step != Step::End) step = perform(session, step);
  return_to_main_menu(host);
}

}  // namespace lx::entry
