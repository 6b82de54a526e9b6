// Dollar amounts as typed: miscellaneous charges, flat fees, and paid-out
// costs with the office's mark-up.

#include "screens/picture.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "entry/help_windows.h"
#include "platform/host.h"
#include "records/entry_value.h"

namespace lx::entry {

// False means the operator cancelled, and the entry's amount is then left as it was. ask_amount
// has already turned away figures that the books cannot keep.
bool misc_figures(EntrySession& run) {
  Host& host = run.host;
  show_help(host, Help::Misc);
  const TypedFigure amount = ask_amount(host, Prompt::Misc, FigureEditor::LineInput);
  if (cancels(amount.text)) return false;
  run.current.amount = amount.value;
  return true;
}

// The hours come first, and a false from hours_involved ends the step before any fee is asked. A
// cancelled fee leaves the amount untouched.
bool flat_fee_figures(EntrySession& run) {
  Host& host = run.host;
  if (!hours_involved(run, true)) return false;
  say(host, prompt_row(Prompt::FlatFee), 30, kLabel, std::string(7, ' '));
  show_help(host, Help::FlatFeeAmount);
  const TypedFigure amount = ask_amount(host, Prompt::FlatFee, FigureEditor::LineInput);
  if (cancels(amount.text)) return false;
  run.current.amount = amount.value;
  say(host, prompt_row(Prompt::FlatFee), 31, kValue, picture_double("######,.##", amount.value));
  return true;
}

bool prepaid_figures(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  show_help(host, Help::Prepaid);
  // The whole sentence is drawn in label colours, then its figure again in value colours. The
  // words before the figure take 22 columns, so it starts at 44 + 22 = 66; a change to the wording
  // must move that column too.
  say(host, 18, 44, kLabel, picture_single("section are marked up ##.##%", run.markup_percent));
  say(host, 18, 66, kValue, picture_single("##.##%", run.markup_percent));
  for (;;) {
    const TypedFigure amount = ask_amount(host, Prompt::Prepaid, FigureEditor::LineInput);
    if (cancels(amount.text)) return false;
    const double markup = data::typed_markup(run.markup_percent, amount.value);
    // The mark-up is stored beside the amount, and the sheet charges both.
    if (!fits_single(markup)) {
      refuse_figure(host, prompt_row(Prompt::Prepaid));
      continue;
    }
    // ask_amount checked the amount alone, but the client is charged amount and mark-up together,
    // so the sum must keep its cents as well. Both fields are set only after the checks pass, so a
    // refused figure leaves nothing behind in the entry.
    if (!amount_kept(host, prompt_row(Prompt::Prepaid), markup + amount.value)) continue;
    entry.amount = amount.value;
    entry.markup_amount = markup;
    say(host, 19, 20, kLabel, "Markup is ");
    say_stored_here(host, kValue, picture_double("####,.##", markup));
    return true;
  }
}

}  // namespace lx::entry
