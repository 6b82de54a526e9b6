#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/section_startup.h"
#include "rates/program.h"
#include "rates/rates_session.h"

namespace lx::rates {
namespace {

constexpr std::string_view kEraseCodeSetting = "LX_ERASE_CODE";
constexpr std::string_view kDefaultEraseCode = "WIPEEVERYFIGUREBEGINFRESHLY";

// The erase code is a setting of the office; an empty setting counts as unset.
std::string erase_code_in_force(Host& host) {
  std::optional<std::string> setting = host.setting(kEraseCodeSetting);
  if (setting && !setting->empty()) return *setting;
  return std::string(kDefaultEraseCode);
}

Step perform(RatesSession& session, Step step) {
  switch (step) {
    case Step::PrinterNote: return printer_note(session);
    case Step::CodePrompt: return code_prompt(session);
    case Step::CodeScreen: return code_screen(session);
    case Step::EraseConfirmation: return erase_confirmation(session);
    case Step::AutomaticErase: return automatic_erase(session);
    case Step::Load: return load_rates(session);
    case Step::RatesScreen: return rates_screen(session);
    case Step::ExitQuestion: return exit_question(session);
    case Step::LineQuestion: return line_question(session);
    case Step::RateLine: return rate_line(session);
    case Step::ProfessionalLine: return professional_line(session);
    case Step::DefaultIdentifier: return default_identifier(session);
    case Step::End: break;
  }
  return Step::End;
}

}  // namespace

void run(Host& host) {
  host.console().reset();

  SectionStartup startup;
  startup.needs.ledger_file = false;
  startup.needs.entry_file = data::EntryFileUse::No;
  startup.needs.entry_count = true;
  startup.unusable_advice = "Nothing has been changed in the rates file.";
  startup.refuse_while_posting_unfinished = true;
  // The editor only shows the client count; it numbers no records from it.
  startup.refuse_negative_ledger_count = false;
  data::SectionFiles files = start_section(host, startup);
  RatesSession session(host, files.rates(), files.ledger_count(), files.entry_count(),
                       erase_code_in_force(host));
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(session, step);
}

}  // namespace lx::rates
