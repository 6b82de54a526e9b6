/*
 * Opens the section's data files, builds one session from them and performs steps until one
 * returns End. Startup problems are told to the operator and lead back to the main menu before a
 * session exists. After that each step works on the shared session, and its return value alone
 * decides what runs next.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_switch.h"
#include "common/setup_notice.h"
#include "datafiles/section_files.h"
#include "rates/fees_session.h"
#include "rates/rates.h"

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

// A counter of LXSCHED.DAT that cannot be right: tell the operator, write
// nothing and go back to the main menu.
[[noreturn]] void report_damaged_counter(Host& host, const std::string& problem) {
  // The operator is told first, because the return to the menu ends this program. The function is
  // marked as never returning, and run relies on that when it uses the files after the check.
  tell_operator_data_problem(host, kDataFileProblemTitle, problem, "Nothing has been changed in the rates file.",
                             kBackToMenuKeyHint);
  return_to_main_menu(host);
}

// Performs one step and hands back the next, so control returns to the loop in run between screens
// and the call depth stays the same however long the session lasts.
Step perform(FeesSession& session, Step step) {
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
    // End has nothing to perform and falls to the return below. There is no default label, so a
    // compiler that checks switches over enums can warn when a new step has no case.
    case Step::End: break;
  }
  return Step::End;
}

}  // namespace

void run(Host& host) {
  host.console().reset();
  host.console().cls();

  data::SectionNeeds needs;
  needs.ledger_file = false;
  needs.entry_file = data::EntryFileUse::No;
  needs.entry_count = true;
  data::SectionStart start = data::open_section_files(host, needs);
  // Tested ahead of the general check because a lacking data directory gets its own notice about
  // setup, while the check below reports a problem in the data.
  if (start.status == data::SectionStatus::NoDataDirectory) {
    tell_operator_to_run_setup(host, start.problem);
    return_to_main_menu(host);
  }
  // Also covers a start without files, so the dereference below is reached only when there is
  // something to refer to.
  if (!start.ready() || !start.files) report_damaged_counter(host, start.problem);

  // A reference into start, and the session in turn refers to the rates file, so start has to stay
  // in scope until the loop is done.
  data::SectionFiles& files = *start.files;
  FeesSession session(host, files.rates(), files.ledger_count(), files.entry_count(),
                      erase_code_in_force(host));
  Step step = Step::PrinterNote;
  while (step != Step::End) step = perform(session, step);
}

}  // namespace lx::rates
