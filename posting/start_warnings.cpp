// The warnings before anything is posted, and the printer screen.

#include <array>
#include <string>

#include "common/section_screens.h"
#include "common/tunes.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {

Step first_warning(PostingSession& session) {
  draw_program_frame(session.host, warning_frame());
  const std::array<std::string, 5> lines{
      "   NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!",
      "If you do, you will post all charges and credits twice",
      "",
      "What do you want to do?  [ Use the Left/Right Arrow ]",
      "                         [     Then tap <RETURN>    ]",
  };
  return warning_continues(session.host, lines) ? Step::PostedBatch : Step::End;
}

Step posted_batch_check(PostingSession& session) {
  Host& host = session.host;
  draw_program_frame(host, program_frame());
  if (session.entry_count != -1) return Step::PrinterScreen;
  beep_tune(host);
  const std::array<std::string, 6> lines{
      "     This data has already been printed.",
      "",
      "     Attempts to continue will corrupt",
      "     the bookkeeping system.",
      "",
      "CANCEL or CONTINUE returns to the Main Menu.",
  };
  warning_continues(host, lines);
  return Step::End;
}

Step printer_screen(PostingSession& session) {
  constexpr int kRedWindow = 4;
  show_printer_screen(session.host, program_frame(), kRedWindow);
  return Step::LoadLedgers;
}

}  // namespace lx::posting
