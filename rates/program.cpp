/*
 * Starts the rates editor and drives it as a set of steps. run resets the console, has the section
 * startup provide the data files, builds one session and enters the loop at the printer note. Each
 * step function works on that shared session and returns the step to perform next, so the path
 * through the screens lies in those return values.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sections/section_startup.h"
#include "screens/step_loop.h"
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

// Ties each step to its function; a new step needs an entry here and a larger count.
constexpr StepTable<RatesSession, Step, 12> kSteps{{
    {.step = Step::PrinterNote, .perform = printer_note},
    {.step = Step::CodePrompt, .perform = code_prompt},
    {.step = Step::CodeScreen, .perform = code_screen},
    {.step = Step::EraseConfirmation, .perform = erase_confirmation},
    {.step = Step::AutomaticErase, .perform = automatic_erase},
    {.step = Step::Load, .perform = load_rates},
    {.step = Step::RatesScreen, .perform = rates_screen},
    {.step = Step::ExitQuestion, .perform = exit_question},
    {.step = Step::LineQuestion, .perform = line_question},
    {.step = Step::RateLine, .perform = rate_line},
    {.step = Step::ProfessionalLine, .perform = professional_line},
    {.step = Step::DefaultIdentifier, .perform = default_identifier},
}};
// Makes a gap in the table a build error instead of a failure while the editor is running.
static_assert(declares_every_step(kSteps));

}  // namespace

void run(Host& host) {
  host.console().reset();

  SectionStartup startup;
  // The startup conditions must be filled in before start_section, which receives them. The ledger
  // and entry files are not asked for, but the entry count is, because the session takes it.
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
  run_steps(kSteps, session, Step::PrinterNote);
}

}  // namespace lx::rates
