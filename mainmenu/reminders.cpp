/*
 * Shows the two reminder boxes over a fresh full-screen window. Each fills the shared message
 * lines from the first on, passes the index of the last one filled, and keeps blinking off until
 * the box is answered.
 */
#include "mainmenu/reminders.h"

#include <string>

#include "screens/message_box.h"
#include "screens/video.h"
#include "screens/window.h"
#include "mainmenu/menu_texts.h"
#include "platform/host.h"

namespace lx::mainmenu {

namespace {

constexpr std::string_view kCentrePosition = "0";

void show_reminder_box(Host& host, MenuState& state, int last_line) {
  // The box needs somewhere to put an answer, but a reminder offers no decision, so it is not
  // read.
  int choice = 0;
  CAUTION1(host, last_line, state.message_lines, kCentrePosition, choice);
}

}  // namespace

void show_printer_reminder(Host& host, MenuState& state) {
  // Must precede the drawing: background 10 is a bright one, and bright backgrounds exist only
  // while blinking is off.
  set_blink(host, 0);
  draw_window(host, {2, 2, 24, 78, 2, 108, 10, 0, 0}, kMainTitle);
  auto& lines = state.message_lines;
  lines[0] = " ";
  lines[1] = " Make SURE of the Hewlett Packard LaserJet II PRINTER setup ";
  lines[2] = " ";
  lines[3] = "  a] -- Set Internal Font  = 09";
  lines[4] = "  b] -- Set Lines per Page = 66";
  lines[5] = " ";
  lines[6] = "";
  show_reminder_box(host, state, 6);
  // Cleared before blinking returns, or the cells with bright backgrounds would start to blink.
  host.console().cls();
  set_blink(host, 1);
}

void show_backup_reminder(Host& host, MenuState& state) {
  set_blink(host, 0);
  draw_window(host, kDoubleMenuFrame, kMainTitle);
  auto& lines = state.message_lines;
  // 25 is the width of the text between the side bars, blanks included; change both together.
  const std::string double_rule(25, '\xCD');
  lines[0] = "";
  lines[1] = "        \xC9" + double_rule + "\xBB      ";
  lines[2] = "        \xBA  Make BACKUP DISKS !!!  \xBA";
  lines[3] = "        \xC8" + double_rule + "\xBC";
  lines[4] = "";
  lines[5] = "";
  show_reminder_box(host, state, 5);
  set_blink(host, 1);
}

}  // namespace lx::mainmenu
