// The last chance to drop the entry before it is printed and stored.

#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step final_check(EntrySession& run) {
  Host& host = run.host;
  draw_window(host, {23, 6, 23, 74, 2, 15, 4, 0, 0}, " Final Check prior to Posting ");
  say(host, 23, 10, kGreyOnRed, "Please type REDO or if all is O.K. then tap <RETURN>  ");
  say(host, 23, 22, kOnRed, "REDO");
  say(host, 23, 54, {31, 4}, "<");
  say(host, 23, 61, {31, 4}, "> ");
  if (cancels(to_capitals(enter_text_here(host, kOnRed)))) return Step::NewEntry;
  // Without the audit trail nothing is stored.
  return run.printing ? Step::Store : Step::NewEntry;
}

}  // namespace lx::entry
