// Hours: the time of a T entry with its range question, and the hours
// involved of no-charge and flat-fee entries.

#include "screens/picture.h"
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "entry/help_windows.h"
#include "platform/host.h"
#include "records/entry_value.h"

namespace lx::entry {

namespace {

// Hours from 0.1 to 9.9 are taken without a question. Outside them the figure is not refused: 12
// hours beeps and is kept once the operator answers Y.
constexpr double kFewestHours = 0.1;
constexpr double kMostHours = 9.9;

void show_hours_help(Host& host, bool no_charge) {
  show_help(host, no_charge ? Help::NoChargeHours : Help::Hours);
  draw_error_recovery(host);
}

// Y in either case is a yes; with any other answer, an empty one included, time_figures asks for
// the hours again.
bool hours_are_ok(Host& host, double hours) {
  draw_window(host, kQuestionWindow, kQuestionTitle);
  say(host, 6, 20, kGreyOnRed, "Is ");
  say(host, 6, 23, kOnRed, picture_double("###.##", hours));
  return to_capitals(line_input_here(host, kGreyOnRed, " Hours an O.K. value?  Y/N ", true)) == "Y";
}

}  // namespace

// Asks until a figure passes both charge checks and the range question, or is cancelled. The hours
// are written before the range question, so they count only after a true return.
bool time_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  for (;;) {
    show_hours_help(host, false);
    show_answer(host, Prompt::Hours, std::string(8, ' '));
    const TypedFigure hours = ask_figure(host, Prompt::Hours, FigureEditor::LineEditor);
    if (cancels(hours.text)) return false;
    // The amount charged must fit the books as well as the hours.
    const double charge = data::typed_charge('T', entry.hourly_rate, hours.value, 0);
    // The charge is worked out here just to test it; of the two figures, the hours alone go into
    // the entry.
    if (!fits_single(charge)) {
      refuse_figure(host, prompt_row(Prompt::Hours));
      continue;
    }
    if (!amount_kept(host, prompt_row(Prompt::Hours), charge)) continue;
    entry.hours = hours.value;
    const bool in_range = hours.value >= kFewestHours && hours.value <= kMostHours;
    if (in_range) {
      show_answer(host, Prompt::Hours, picture_double("###.##", hours.value));
    } else {
      beep_tune(host);
      if (!hours_are_ok(host, hours.value)) continue;
    }
    draw_error_recovery(host);
    return true;
  }
}

// Takes the hours with no range question and no charge check; cancelling leaves the entry's hours
// as they were.
bool hours_involved(EntrySession& run, bool flat_fee) {
  Host& host = run.host;
  show_help(host, flat_fee ? Help::FlatFeeHours : Help::HoursInvolved);
  const TypedFigure hours = ask_figure(host, Prompt::HoursInvolved, FigureEditor::LineInput);
  if (cancels(hours.text)) return false;
  run.current.hours = hours.value;
  return true;
}

bool no_charge_figures(EntrySession& run) {
  show_hours_help(run.host, true);
  return hours_involved(run, false);
}

}  // namespace lx::entry
