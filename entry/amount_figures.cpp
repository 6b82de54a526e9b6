// Dollar amounts as typed: miscellaneous charges, flat fees, and paid-out
// costs with the office's mark-up.

#include "common/picture.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "platform/host.h"

namespace lx::entry {

namespace {
constexpr int kRow = 18;
}  // namespace

bool misc_figures(EntrySession& run) {
  Host& host = run.host;
  draw_help(host, " Miscellaneous Charges ");
  say(host, 17, 44, kLabel, "Dollar amounts entered in this");
  say(host, 18, 44, kLabel, "section are NOT marked up.");
  say(host, 18, 56, kValue, "NOT");
  const TypedFigure amount = ask_figure(host, kRow, 8, " Miscellaneous Amount - ", FigureEditor::LineInput);
  if (cancels(amount.text)) return false;
  run.current.amount = amount.value;
  return true;
}

bool flat_fee_figures(EntrySession& run) {
  Host& host = run.host;
  if (!hours_involved(run, true)) return false;
  say(host, kRow, 30, kLabel, std::string(7, ' '));
  draw_help(host, " Flat Fee Dollar Amount ");
  say(host, 18, 47, kLabel, "Enter the dollar amount.");
  const TypedFigure amount = ask_figure(host, kRow, 8, " Miscellaneous Flat Fee ", FigureEditor::LineInput);
  if (cancels(amount.text)) return false;
  run.current.amount = amount.value;
  say(host, kRow, 31, kValue, picture_double("######,.##", amount.value));
  return true;
}

bool prepaid_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  draw_help(host, " Pre-Paid / Advanced Costs ");
  say(host, 17, 44, kLabel, "Dollar amounts entered in this");
  say(host, 18, 44, kLabel, picture_single("section are marked up ##.##%", run.markup_percent));
  say(host, 18, 66, kValue, picture_single("##.##%", run.markup_percent));
  for (;;) {
    const TypedFigure amount = ask_figure(host, kRow, 8, " Prepaid/Paidout Amount ", FigureEditor::LineInput);
    if (cancels(amount.text)) return false;
    const double markup = static_cast<double>(run.markup_percent) / 100 * amount.value;
    // The mark-up is stored beside the amount and must fit the books too.
    if (!fits_single(markup)) {
      refuse_figure(host, kRow);
      continue;
    }
    entry.amount = amount.value;
    entry.markup_amount = markup;
    say(host, 19, 20, kLabel, "Markup is ");
    say_stored_here(host, kValue, picture_double("####,.##", markup));
    return true;
  }
}

}  // namespace lx::entry
