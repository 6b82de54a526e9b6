#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/figures.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::entry {

namespace {
constexpr int kAnswerWidth = 9;  // to the prompt window's right edge
}  // namespace

void refuse_figure(Host& host, int row) {
  beep_tune(host);
  say(host, row, kAnswerColumn, kValue, std::string(kAnswerWidth, ' '));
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
    say(host, row, kAnswerColumn, kValue, std::string(typed.size(), ' '));
  }
}

}  // namespace lx::entry
