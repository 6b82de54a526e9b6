// The last look at the rates and the printer before entries are typed;
// REDO ends the run so that the rates can be corrected first.

#include <string>

#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step confirmation(EntrySession& run) {
  Host& host = run.host;
  draw_frame(host, true);
  draw_window(host, {5, 20, 8, 60, 2, 15, 5, 1, 0}, " MAKE SURE OF THE RATES & DATE ");
  say(host, 6, 31, {15, 5}, "Type REDO to change.");
  say(host, 12, 8, kValue, "Make sure that the proper rates are entered.  Check the Printer!!!");
  say(host, 13, 8, kValue, "An error here will make ALL input/output wrong !!!");
  draw_window(host, {16, 5, 18, 75, 2, 14, 4, 0, 1}, " Are You Sure? ");
  say(host, 18, 42, {30, 4}, std::string(4, static_cast<char>(205)));
  say(host, 17, 21, {14, 4}, "Tap <RETURN> or type REDO when ready. ");
  const std::string answer = to_capitals(enter_text_here(host, {14, 4}));
  return answer == "REDO" ? Step::EndOfRun : Step::LoadClients;
}

}  // namespace lx::entry
