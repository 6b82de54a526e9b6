// The end of a run: a run that stored entries ejects the audit sheet and
// reminds the operator to take it.

#include <array>
#include <string>

#include "screens/message_box.h"
#include "screens/video.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step end_of_run(EntrySession& run) {
  Host& host = run.host;
  if (run.stored_count > 0) {
    host.printer().form_feed();
    draw_frame(host, true);
    set_blink(host, 0);
    const std::array<std::string, 6> lines{
        "Be <SURE> you have printed out the raw input data.",
        "",
        "",
        "  If you are using a Laser Printer make sure to",
        "      print and eject the current sheet NOW.",
        "",
    };
    int choice = 0;
    CAUTION1(host, 6, lines, "0", choice);
    set_blink(host, 1);
  }
  return Step::End;
}

}  // namespace lx::entry
