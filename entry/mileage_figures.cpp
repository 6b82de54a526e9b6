// Auto mileage: two odometer readings in either order, charged at the
// office's mileage rate, all in single precision as the rates are kept.


#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "entry/help_windows.h"
#include "platform/host.h"

namespace lx::entry {

bool mileage_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  show_help(host, Help::Mileage);
  const TypedFigure start = ask_figure(host, Prompt::StartingMileage, FigureEditor::LineInput);
  if (cancels(start.text)) return false;
  const auto starting = static_cast<float>(start.value);
  for (;;) {
    const TypedFigure end = ask_figure(host, Prompt::EndingMileage, FigureEditor::LineInput);
    if (cancels(end.text)) return false;
    const float miles = data::typed_miles(starting, end.value);
    const float charge = miles * run.mileage_rate;
    // Readings far apart could give miles or a charge the books cannot hold.
    if (!fits_single(miles) || !fits_single(charge)) {
      refuse_figure(host, prompt_row(Prompt::EndingMileage));
      continue;
    }
    if (!amount_kept(host, prompt_row(Prompt::EndingMileage), charge)) continue;
    entry.miles = miles;
    entry.amount = data::typed_mileage_amount(miles, run.mileage_rate);
    return true;
  }
}

}  // namespace lx::entry
