/*
 * Asks for a figure until it is one the books can hold. ask_figure turns away values outside a
 * single's range and texts with a comma; ask_amount adds the check that the cents are kept. The
 * caller gets the capitalised text beside the value and must test it for the cancel word before
 * using the value.
 */
#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "records/money.h"

namespace lx::entry {

namespace {
constexpr int kAnswerWidth = 9;  // to the prompt window's right edge
}  // namespace

void refuse_figure(Host& host, int row) {
  beep_tune(host);
  say(host, row, kAnswerColumn, kValue, std::string(kAnswerWidth, ' '));
}

// On false the explanation stays on screen and the answer field is blanked, ready for the caller
// to ask again.
bool amount_kept(Host& host, int row, double amount) {
  if (data::keeps_its_cents(amount)) return true;
  draw_window(host, kRefusalWindow, " Amount Too Large ");
  say(host, 5, 10, kGreyOnRed,
      "The books keep an amount to the cent up to " + std::string(data::kLargestKeptAmount) + " only.");
  say(host, 6, 10, kGreyOnRed, "This one is more: type a smaller one, or split the entry.");
  say(host, 7, 10, kGreyOnRed, "REDO drops the entry.");
  refuse_figure(host, row);
  return false;
}

TypedFigure ask_amount(Host& host, Prompt prompt, FigureEditor editor) {
  for (;;) {
    TypedFigure amount = ask_figure(host, prompt, editor);
    // The cancel word is tested first, so that a cancelled answer is never judged as an amount.
    if (cancels(amount.text) || amount_kept(host, prompt_row(prompt), amount.value)) return amount;
  }
}

TypedFigure ask_figure(Host& host, Prompt prompt, FigureEditor editor) {
  const int row = prompt_row(prompt);
  for (;;) {
    show_prompt(host, prompt);
    host.console().locate(row, kAnswerColumn);
    const std::string typed =
        editor == FigureEditor::LineEditor ? edit_answer(host, prompt) : line_input_here(host, kValue, "", false);
    TypedFigure figure{to_capitals(typed), text_value(typed)};
    // An infinite or huge figure would poison every balance it is posted to.
    if (fits_single(figure.value) && !holds_comma(typed)) return figure;
    refuse_figure(host, row);
    // refuse_figure blanks nine columns only; a typed text of 12 characters needs all 12 cleared.
    say(host, row, kAnswerColumn, kValue, std::string(typed.size(), ' '));
  }
}

}  // namespace lx::entry
