// The day of the entry, the calendar at -1, and THE END of the run.

#include "common/calendar.h"
#include "common/tunes.h"
#include "entry/audit_print.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::entry {

namespace {

void show_day_help(EntrySession& run) {
  Host& host = run.host;
  draw_help(host, " Choices: ");
  say(host, 12, 44, kLabel, "a] -- THE END");
  say(host, 13, 44, kLabel, "b] -- Tap <RETURN>");
  say(host, 14, 44, kLabel, "      Return gives a default");
  say(host, 15, 44, kLabel, "      value of: ");
  say_stored_here(host, kValue, run.last_day);
  say(host, 16, 44, kLabel, "c] -- Enter a new date");
  say(host, 17, 44, kLabel, "d] -- Enter date of -1 for");
  say(host, 18, 44, kLabel, "      a calender.");
  say(host, 17, 64, kValue, "-1");
}

// The calendar of the clock's month; the day must still be typed afterwards.
void show_calendar(Host& host) {
  draw_window(host, {4, 6, 8, 74, 0, 7, 1, 0, 0});
  draw_help(host, " Dates ");
  say(host, 15, 44, kValue, "   Cursor Left-Right --");
  say(host, 16, 44, kValue, "          Changes MONTHS");
  say(host, 17, 44, kValue, "   Cursor    UP-DOWN --");
  say(host, 18, 44, kValue, "           Changes YEARS");
  say(host, 20, 44, kValue, " Tap <RETURN> to Continue.");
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
  say(host, 12, 8, kLabel, " Month ---------------- ");
  say_stored_here(host, kValue, run.month.substr(0, 3));
  say(host, 13, 8, kLabel, " Date ----------------- ");
  say(host, 13, 32, kValue, std::string(7, ' '));
  std::string day = to_capitals(line_editor(host, 13, 32, kValue));
  if (text_value(day) == -1) {
    show_calendar(host);
    return Step::Day;
  }
  if (day.empty()) {
    day = run.last_day;
  } else {
    run.last_day = day;
  }
  say_stored(host, 13, 32, kValue, day);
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
