// The day of the entry, the calendar at -1, and THE END of the run.

#include "screens/calendar.h"
#include "screens/tunes.h"
#include "entry/audit_print.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/help_windows.h"
#include "entry/prompts.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::entry {

namespace {

void show_day_help(EntrySession& run) {
  show_help(run.host, Help::Day);
  say_stored(run.host, 15, 60, kValue, run.last_day);
}

// The calendar of the clock's month; the day must still be typed afterwards.
void show_calendar(Host& host) {
  draw_window(host, {4, 6, 8, 74, 0, 7, 1, 0, 0});
  show_help(host, Help::Calendar);
  const ClockReading now = host.clock();
  int month = now.month;
  int year = now.year;
  int shadow = 1;
  KEYCAL(host, month, year, "03:55", 14, 4, shadow);
}

}  // namespace

Step day_prompt(EntrySession& run) {
  Host& host = run.host;
  show_day_help(run);
  show_prompt(host, Prompt::Month);
  say_stored_here(host, kValue, run.month.substr(0, 3));
  show_prompt(host, Prompt::Day);
  show_answer(host, Prompt::Day, std::string(7, ' '));
  std::string day = to_capitals(edit_answer(host, Prompt::Day));
  if (text_value(day) == -1) {
    show_calendar(host);
    return Step::Day;
  }
  if (day.empty()) {
    day = run.last_day;
  } else {
    run.last_day = day;
  }
  show_answer(host, Prompt::Day, day);
  if (day == "THE END") {
    if (run.printing) print_closing_line(run);
    return Step::EndOfRun;
  }
  const double value = text_value(day);
  // Not compared with the month's length: 31 is taken for every month.
  if (!(value >= 1 && value <= 31)) {
    beep_tune(host);
    return Step::Day;
  }
  run.current.day = day;
  return Step::FileNumber;
}

}  // namespace lx::entry
