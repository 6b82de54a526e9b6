// Auto mileage: two odometer readings in either order, charged at the
// office's mileage rate, all in single precision as the rates are kept.

#include <cmath>

#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::entry {

bool mileage_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  draw_help(host, " Mileage Charges ");
  say(host, 15, 45, kLabel, "Enter the starting and");
  say(host, 16, 45, kLabel, "ending mileages.  It makes");
  say(host, 17, 45, kLabel, "no difference as to which");
  say(host, 18, 45, kLabel, "is entered first.");
  const TypedFigure start = ask_figure(host, 18, 9, "Starting Mileage ----- ", FigureEditor::LineInput);
  if (cancels(start.text)) return false;
  const auto starting = static_cast<float>(start.value);
  for (;;) {
    const TypedFigure end = ask_figure(host, 19, 9, "Ending Mileage ------- ", FigureEditor::LineInput);
    if (cancels(end.text)) return false;
    const float miles = std::fabs(static_cast<float>(end.value) - starting);
    const float charge = miles * run.mileage_rate;
    // Readings far apart could give miles or a charge the books cannot hold.
    if (!fits_single(miles) || !fits_single(charge)) {
      refuse_figure(host, 19);
      continue;
    }
    entry.miles = miles;
    const std::string charge_text = number_text(charge, Precision::Single);
    entry.amount = text_value(charge_text);
    return true;
  }
}

}  // namespace lx::entry
