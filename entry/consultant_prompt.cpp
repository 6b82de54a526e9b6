// The client found (name, payment responsibility, file number) and the
// professional who did the work, by identifier or the default.

#include <cstddef>

#include "screens/tunes.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/help_windows.h"
#include "entry/prompts.h"
#include "platform/host.h"
#include "platform/number_text.h"

namespace lx::entry {

namespace {

// Shows the client held in run.current, so the look-up must have filled it before this step.
void show_ledger_panel(EntrySession& run) {
  Host& host = run.host;
  const data::ClientLedger& client = run.current.client;
  draw_window(host, {23, 6, 23, 74, 2, 7, 1, 0, 0}, " Client / General Ledger Name ");
  say_stored(host, 23, 11, kValue, client.ledger_name);
  host.console().next_zone();
  say_stored_here(host, kValue, client.responsibility);
  host.console().next_zone();
  say_stored_here(host, kValue, client.file_number);
}

void show_consultant_help(EntrySession& run) {
  Host& host = run.host;
  show_help(host, Help::Consultant);
  say_stored(host, 11, 61, kValue, run.default_id);
  for (std::size_t j = 0; j < run.professionals.size(); ++j) {
    const Professional& professional = run.professionals[j];
    // The first professional is on row 13 and an eighth on row 20, the bottom row of kHelpWindow;
    // a longer list would run past it.
    say_stored(host, 13 + static_cast<int>(j), 49, kLabel, professional.id.substr(0, 4));
    host.console().print(" -- ");
    say_stored_here(host, kLabel, professional.name);
  }
}

void tell_wrong_number(EntrySession& run) {
  Host& host = run.host;
  draw_window(host, kRefusalWindow, " The Number Selected was Incorrect ");
  say(host, 4, 10, kGreyOnRed, "The Consultant's I.D. Number MUST be one of the Following:");
  host.console().locate(6, 24);
  // Each id takes at most 3 + 2 = 5 columns, so eight of them run from column 24 to 63, inside the
  // window's right edge at 74.
  for (const Professional& professional : run.professionals) {
    say_stored_here(host, kGreyOnRed, professional.id.substr(0, 3));
    host.console().print("  ");
  }
  beep_tune(host);
  say(host, 8, 9, kOnRed, "Note the correct number in lower right panel, then tap <RETURN> ");
  wait_for_key(host);
}

}  // namespace

// Sets the entry's associate and hourly rate from the professional chosen. Both are copied into
// the entry, and it is the name, not the id, that goes into associate.
Step consultant_prompt(EntrySession& run) {
  Host& host = run.host;
  show_ledger_panel(run);
  draw_error_recovery(host);
  show_consultant_help(run);
  show_prompt(host, Prompt::Consultant);
  std::string answer = to_capitals(edit_answer(host, Prompt::Consultant));
  if (cancels(answer)) return Step::NewEntry;
  // A bare Enter stands for the default id, which then goes through the same search as a typed one
  // and is refused likewise if no professional has it.
  if (answer.empty()) answer = run.default_id;
  // Ids are compared as numbers, not letter for letter. Should two professionals share a value,
  // the first in the list is taken.
  const double wanted = text_value(answer);
  for (const Professional& professional : run.professionals) {
    if (text_value(professional.id) != wanted) continue;
    run.current.associate = professional.name;
    run.current.hourly_rate = professional.hourly_rate;
    show_answer(host, Prompt::Consultant, professional.name.substr(0, 8));
    return Step::EntryType;
  }
  // An unknown id is not asked for again: after the message the entry starts over.
  tell_wrong_number(run);
  return Step::NewEntry;
}

}  // namespace lx::entry
