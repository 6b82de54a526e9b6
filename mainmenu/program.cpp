#include "mainmenu/program.h"

#include <array>
#include <string>
#include <string_view>

#include "common/key_codes.h"
#include "common/program_switch.h"
#include "common/video.h"
#include "mainmenu/backup_screen.h"
#include "mainmenu/idle_display.h"
#include "mainmenu/menu_screen.h"
#include "mainmenu/menu_state.h"
#include "mainmenu/menu_texts.h"
#include "mainmenu/notice_screen.h"
#include "mainmenu/reminders.h"
#include "mainmenu/setup_screen.h"
#include "mainmenu/utility_area.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "platform/suite_programs.h"

namespace lx::mainmenu {

namespace {

enum class Step { Notice, Menu, ReadChoice, Utility, StartSection, EndSuite, Setup, End };

constexpr int kEndSuiteItem = 6;
constexpr int kSetupItem = 7;
// The items before "end" each start a program of the list.
static_assert(programs::kMenuSections.size() == kEndSuiteItem - kFirstItem);

bool is_hidden_key(std::string_view key) {
  // Only a typed letter counts: an extended key whose scan code happens to
  // equal the letter's code must not open the utility area.
  if (key.size() != 1) return false;
  const char typed = key[0];
  return typed == kHiddenUtilityKey || typed == kHiddenUtilityKey - 'A' + 'a';
}

bool is_enter(std::string_view key) { return last_key_code(key) == kEnterCode; }

class MenuSession {
 public:
  explicit MenuSession(Host& host) : host_(host) {}

  void run() {
    start_up();
    Step step = Step::Notice;
    while (step != Step::End) step = perform(step);
  }

 private:
  void start_up() {
    host_.console().reset();
    set_blink(host_, 0);
    // The blink switch changes what bit 7 of the cleared cells means.
    host_.console().cls();
  }

  Step perform(Step step) {
    switch (step) {
      case Step::Notice:
        show_notice_screen(host_);
        return Step::Menu;
      case Step::Menu:
        draw_menu_screen(host_);
        return Step::ReadChoice;
      case Step::ReadChoice:
        return read_choice();
      case Step::Utility:
        run_utility_area(host_);
        return Step::Notice;
      case Step::StartSection:
        start_section();
        return Step::End;
      case Step::EndSuite:
        end_suite();
        return Step::End;
      case Step::Setup:
        run_setup(host_);
        return Step::Notice;
      case Step::End:
        break;
    }
    return Step::End;
  }

  // Digits explain their item and become the pending choice; Enter carries
  // out the pending choice; the hidden key opens the utility area.
  Step read_choice() {
    for (;;) {
      std::string key = host_.inkey();
      if (key.empty()) key = run_idle_display(host_, state_.idle);
      if (is_hidden_key(key)) return Step::Utility;
      if (is_enter(key)) {
        if (state_.pending_choice >= kFirstItem && state_.pending_choice <= kLastItem) return dispatch();
        continue;
      }
      state_.pending_choice = round_even(text_value(key));
      show_item_help(host_, state_.pending_choice);
    }
  }

  Step dispatch() const {
    if (state_.pending_choice == kEndSuiteItem) return Step::EndSuite;
    if (state_.pending_choice == kSetupItem) return Step::Setup;
    return Step::StartSection;
  }

  void start_section() {
    const auto program = programs::kMenuSections[static_cast<std::size_t>(state_.pending_choice - kFirstItem)];
    show_printer_reminder(host_, state_);
    switch_to_program(host_, program);
  }

  void end_suite() {
    show_backup_reminder(host_, state_);
    run_backup_screen(host_);
    host_.console().reset();
    host_.end_to_system();
  }

  Host& host_;
  MenuState state_;
};

}  // namespace

void run(Host& host) { MenuSession(host).run(); }

}  // namespace lx::mainmenu
