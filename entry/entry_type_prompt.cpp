// The entry type letter and the source of the entry.

#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "entry/help_windows.h"
#include "entry/prompts.h"
#include "platform/host.h"

namespace lx::entry {

Step entry_type_prompt(EntrySession& run) {
  Host& host = run.host;
  show_help(host, Help::EntryType);
  show_prompt(host, Prompt::EntryType);
  std::string type = to_capitals(edit_answer(host, Prompt::EntryType));
  // A single letter is always a type: R is a receipt, not a cancel.
  if (type.size() > 1 && cancels(type)) return Step::NewEntry;
  if (type.empty()) type = "T";
  if (type == "I") type = "R";
  show_answer(host, Prompt::EntryType, type);
  // A text that is no type letter is refused once the source is typed.
  run.current.type = type.size() == 1 ? type.front() : '?';
  return Step::Source;
}

Step source_prompt(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  show_help(host, Help::Source);
  if (entry.type == 'R') {
    entry.source = "CR";
    show_help(host, Help::ReceiptSource);
    show_prompt(host, Prompt::ReceiptSource);
    host.console().print("CR");
  } else {
    show_prompt(host, Prompt::Source);
    entry.source = edit_answer(host, Prompt::Source);
    if (entry.source.empty()) entry.source = "DT";
    if (cancels(to_capitals(entry.source))) return Step::NewEntry;
  }
  show_answer(host, Prompt::Source, entry.source);
  return Step::Figures;
}

}  // namespace lx::entry
