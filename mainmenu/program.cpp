/*
 * Runs the menu as a chain of steps, each doing its screens and naming the next. The chain starts
 * at the notice, goes on to the menu and waits in read_choice; the utility area and the setup lead
 * back to the notice, while starting a section or ending the suite finishes the run. The steps
 * share the session's state, above all the pending choice, which read_choice sets and Enter acts
 * on.
 */
#include "mainmenu/program.h"

#include <array>
#include <string>
#include <string_view>

#include "screens/key_codes.h"
#include "screens/program_switch.h"
#include "screens/step_loop.h"
#include "screens/video.h"
#include "mainmenu/backup_screen.h"
#include "mainmenu/idle_display.h"
#include "mainmenu/menu_screen.h"
#include "mainmenu/menu_session.h"
#include "mainmenu/menu_state.h"
#include "mainmenu/menu_texts.h"
#include "mainmenu/notice_screen.h"
#include "mainmenu/printout_line.h"
#include "mainmenu/reminders.h"
#include "mainmenu/setup_screen.h"
#include "mainmenu/utility_area.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/suite_programs.h"

namespace lx::mainmenu {

namespace {

// These two numbers must match the order of the item lines and help windows in menu_screen.cpp,
// which no check here compares.
constexpr int kEndSuiteItem = 6;
constexpr int kSetupItem = 7;
// The items before "end" each start a program of the list.
static_assert(programs::kMenuSections.size() == kEndSuiteItem - kFirstItem);

bool is_hidden_key(std::string_view key) {
  // Only a typed letter counts: an extended key whose scan code happens to
  // equal the letter's code must not open the utility area.
  if (key.size() != 1) return false;
  const char typed = key[0];
  // The shift gives the small letter: 90 - 65 + 97 = 122. It holds only while the hidden key is a
  // capital letter.
  return typed == kHiddenUtilityKey || typed == kHiddenUtilityKey - 'A' + 'a';
}

bool is_enter(std::string_view key) { return last_key_code(key) == kEnterCode; }

// Relies on read_choice letting through only 1 to 7, so what is left for StartSection is 1 to 5.
Step dispatch(const MenuState& state) {
  if (state.pending_choice == kEndSuiteItem) return Step::EndSuite;
  if (state.pending_choice == kSetupItem) return Step::Setup;
  return Step::StartSection;
}

// End has no entry, as it has nothing to perform.
constexpr StepTable<MenuSession, Step, 7> kSteps{{
    {.step = Step::Notice, .perform = show_notice},
    {.step = Step::Menu, .perform = show_menu},
    {.step = Step::ReadChoice, .perform = read_choice},
    {.step = Step::Utility, .perform = open_utility_area},
    {.step = Step::StartSection, .perform = start_section},
    {.step = Step::EndSuite, .perform = end_suite},
    {.step = Step::Setup, .perform = open_setup},
}};
static_assert(declares_every_step(kSteps));

}  // namespace

Step show_notice(MenuSession& run) {
  show_notice_screen(run.host);
  return Step::Menu;
}

Step show_menu(MenuSession& run) {
  draw_menu_screen(run.host);
  // Comes after the drawing, so that the row saved beneath the line is the menu's own.
  show_printout_line(run.host, run.state);
  return Step::ReadChoice;
}

Step read_choice(MenuSession& run) {
  for (;;) {
    std::string key = run.host.inkey();
    // A key already waiting is used at once; the idle display runs only when there is none.
    if (key.empty()) key = run_idle_display(run.host, run.state.idle);
    take_down_printout_line(run.host, run.state);
    if (is_hidden_key(key)) return Step::Utility;
    if (is_enter(key)) {
      // Without this check, Enter before any digit would carry a choice of 0 into start_section
      // and index before the list.
      if (run.state.pending_choice >= kFirstItem && run.state.pending_choice <= kLastItem) return dispatch(run.state);
      continue;
    }
    // Any other key replaces the choice too: after 3 and then 8, Enter does nothing, although the
    // help for item 3 still shows.
    run.state.pending_choice = round_even(text_value(key));
    show_item_help(run.host, run.state.pending_choice);
  }
}

Step open_utility_area(MenuSession& run) {
  run_utility_area(run.host);
  return Step::Notice;
}

Step start_section(MenuSession& run) {
  // Item 1 is entry 0; the assertion above ties the list's length to items 1 to 5.
  const auto program = programs::kMenuSections[static_cast<std::size_t>(run.state.pending_choice - kFirstItem)];
  show_printer_reminder(run.host, run.state);
  switch_to_program(run.host, program);
  return Step::End;
}

Step end_suite(MenuSession& run) {
  show_backup_reminder(run.host, run.state);
  run_backup_screen(run.host);
  run.host.console().reset();
  run.host.end_to_system();
  return Step::End;
}

Step open_setup(MenuSession& run) {
  run_setup(run.host);
  return Step::Notice;
}

void run(Host& host) {
  host.console().reset();
  set_blink(host, 0);
  // The blink switch changes what bit 7 of the cleared cells means.
  host.console().cls();
  MenuSession session{host, {}};
  // Read once before the steps begin, though the line first appears when the menu follows the
  // notice.
  take_printout_note(host, session.state);
  run_steps(kSteps, session, Step::Notice);
}

}  // namespace lx::mainmenu
