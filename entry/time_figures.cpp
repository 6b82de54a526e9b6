// Hours: the time of a T entry with its range question, and the hours
// involved of no-charge and flat-fee entries.

#include "common/picture.h"
#include "common/tunes.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

constexpr int kRow = 18;
constexpr double kFewestHours = 0.1;
constexpr double kMostHours = 9.9;

void show_hours_help(Host& host, bool no_charge) {
  draw_help(host, " Hours to be Charged ");
  draw_error_recovery(host);
  say(host, 12, 45, kLabel, "Excessively high or low values");
  say(host, 13, 45, kLabel, "will be questioned.  Please");
  say(host, 14, 45, kLabel, "Enter times in whole hours");
  say(host, 15, 45, kLabel, "and tenths hours.");
  say(host, 16, 47, kLabel, "2 is the same as 2.0");
  say(host, 17, 47, kLabel, "Use 2.2 for 2 and 2/10");
  if (no_charge) {
    say(host, 19, 45, kLabel, "Non-Billable Time should");
    say(host, 20, 45, kLabel, "be entered here.");
  }
}

bool hours_are_ok(Host& host, double hours) {
  draw_window(host, kQuestionWindow, kQuestionTitle);
  say(host, 6, 20, kGreyOnRed, "Is ");
  say(host, 6, 23, kOnRed, picture_double("###.##", hours));
  return to_capitals(line_input_here(host, kGreyOnRed, " Hours an O.K. value?  Y/N ", true)) == "Y";
}

}  // namespace

bool time_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  for (;;) {
    show_hours_help(host, false);
    say(host, kRow, 32, kValue, std::string(8, ' '));
    const TypedFigure hours = ask_figure(host, kRow, 8, " Time - Hours/Tenths -- ", FigureEditor::LineEditor);
    if (cancels(hours.text)) return false;
    // The amount charged must fit the books as well as the hours.
    if (!fits_single(static_cast<double>(entry.hourly_rate) * hours.value)) {
      refuse_figure(host, kRow);
      continue;
    }
    entry.hours = hours.value;
    const bool in_range = hours.value >= kFewestHours && hours.value <= kMostHours;
    if (in_range) {
      say(host, kRow, 32, kValue, picture_double("###.##", hours.value));
    } else {
      beep_tune(host);
      if (!hours_are_ok(host, hours.value)) continue;
    }
    draw_error_recovery(host);
    return true;
  }
}

bool hours_involved(EntrySession& run, bool flat_fee) {
  Host& host = run.host;
  draw_help(host, " Hours Worked - Flat Fee ");
  say(host, 14, 44, kLabel, "Please enter the hours worked");
  say(host, 15, 44, kLabel, "on this project.  This allows");
  say(host, 16, 44, kLabel, "keeping track of average");
  say(host, 17, 44, kLabel, "hourly earnings. ");
  if (flat_fee) {
    say(host, 17, 61, kLabel, "The next");
    say(host, 18, 44, kLabel, "window will ask for the");
    say(host, 19, 44, kLabel, "dollar amount.");
  }
  const TypedFigure hours = ask_figure(host, kRow, 8, " Hours Involved ------- ", FigureEditor::LineInput);
  if (cancels(hours.text)) return false;
  run.current.hours = hours.value;
  return true;
}

bool no_charge_figures(EntrySession& run) {
  show_hours_help(run.host, true);
  return hours_involved(run, false);
}

}  // namespace lx::entry
