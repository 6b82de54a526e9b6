// The start of every entry: a clean entry and the entry screen.

#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step new_entry(EntrySession& run) {
  Host& host = run.host;
  run.current = EntryInProgress{};
  host.console().color(7, 1);
  host.console().cls();
  draw_frame(host, false);
  draw_window(host, kTopWindow, " Type THE END to end this data entry session ");
  say(host, 6, 7, kLabel, "If you are finished entering data, please type:");
  say(host, 6, 55, kValue, "THE END");
  draw_window(host, {11, 6, 20, 40, 2, 9, 1, 0, 0}, " New Data ");
  draw_window(host, kHelpWindow);
  return Step::Day;
}

}  // namespace lx::entry
