// The entry type letter and the source of the entry.

#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

namespace {

void show_type_help(Host& host) {
  draw_help(host, " Data Type ");
  say(host, 12, 44, kLabel, "Tap <RETURN> for type T");
  say(host, 12, 66, kValue, "T");
  constexpr std::string_view kTypes[] = {"A = Auto / Mileage", "F = Flat Fee Charges",
                                         "M = Misc Chrg Not Marked-Up", "N = No Charge",
                                         "P = Prepaid and Marked-Up", "R = Receipts", "T = Time"};
  int row = 14;
  for (const std::string_view line : kTypes) say(host, row++, 44, kLabel, line);
}

}  // namespace

Step entry_type_prompt(EntrySession& run) {
  Host& host = run.host;
  show_type_help(host);
  say(host, 16, 8, kLabel, " Data Type ------------ ");
  std::string type = to_capitals(line_editor(host, 16, 32, kValue));
  // A single letter is always a type: R is a receipt, not a cancel.
  if (type.size() > 1 && cancels(type)) return Step::NewEntry;
  if (type.empty()) type = "T";
  if (type == "I") type = "R";
  say_stored(host, 16, 32, kValue, type);
  // A text that is no type letter is refused once the source is typed.
  run.current.type = type.size() == 1 ? type.front() : '?';
  return Step::Source;
}

Step source_prompt(EntrySession& run) {
  Host& host = run.host;
  EntryInProgress& entry = run.current;
  draw_help(host, " Source of Data ");
  say(host, 17, 44, kLabel, "Tap <RETURN> for source DT");
  say(host, 17, 68, kValue, "DT");
  if (entry.type == 'R') {
    entry.source = "CR";
    draw_help(host, " Source of Recipts ");
    say(host, 17, 8, kLabel, " Source of Receipts --- ");
    host.console().print("CR");
    say(host, 17, 47, kValue, "CR ");
    say_stored_here(host, kLabel, "= Check Register");
    say(host, 14, 47, kLabel, "Money Received is a + value.");
  } else {
    say(host, 17, 8, kLabel, " Source of Charge ----- ");
    entry.source = line_editor(host, 17, 32, kValue);
    if (entry.source.empty()) entry.source = "DT";
    if (cancels(to_capitals(entry.source))) return Step::NewEntry;
  }
  say_stored(host, 17, 32, kValue, entry.source);
  return Step::Figures;
}

}  // namespace lx::entry
