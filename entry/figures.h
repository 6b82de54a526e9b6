#pragma once
// The figures each entry type asks for, and the typed-figure prompt they
// share. Every asker gives false when the entry was dropped.

#include <string>
#include <string_view>

#include "entry/entry_session.h"
#include "entry/prompts.h"

namespace lx::entry {

// A figure as typed, in capitals, and the number read from it.
struct TypedFigure {
  std::string text;
  double value = 0;
};

enum class FigureEditor { LineEditor, LineInput };

// Asks at column 32 of the prompt's row, after its label. A figure the books
// cannot hold (not finite, beyond a single) beeps and is asked again; every
// other text comes back for the caller's cancel rule.
TypedFigure ask_figure(Host& host, Prompt prompt, FigureEditor editor);
// An amount: as ask_figure(), and one beyond the largest amount kept to the
// cent is told in the top window and asked again.
TypedFigure ask_amount(Host& host, Prompt prompt, FigureEditor editor);
// Whether an amount worked out from the figures (a time charge, a mark-up)
// keeps its cents; when not, it is told in the top window and the prompt at
// `row` refused, to be asked again by the caller.
bool amount_kept(Host& host, int row, double amount);
// The same prompt refused for another reason (a product too large): beep
// and the prompt is asked again by the caller.
void refuse_figure(Host& host, int row);

bool time_figures(EntrySession& run);         // T
bool no_charge_figures(EntrySession& run);    // N
bool flat_fee_figures(EntrySession& run);     // F
bool misc_figures(EntrySession& run);         // M
bool prepaid_figures(EntrySession& run);      // P
bool mileage_figures(EntrySession& run);      // A
bool receipt_figures(EntrySession& run);      // R

// The hours involved of N and F entries (no range check).
bool hours_involved(EntrySession& run, bool flat_fee);

}  // namespace lx::entry
