// The warnings before anything is posted, and the printer screen.

#include <array>
#include <string>
#include <vector>

#include "sections/entry_storing.h"
#include "screens/section_screens.h"
#include "screens/setup_notice.h"
#include "screens/tunes.h"
#include "platform/host.h"
#include "posting/posting_session.h"
#include "safekeeping/pending_entry.h"

namespace lx::posting {

// A batch the audit trail shows larger than it is must not be posted: an
// entry printed by a daily input that stopped before storing it is stored
// or dropped there first. A posting already part-way goes on without it.
Step unstored_entries_check(PostingSession& session) {
  const std::vector<std::string> names = data::orphan_entry_names(session.data_directory);
  if (names.empty()) return Step::FirstWarning;
  std::string files;
  for (const std::string& name : names) files += (files.empty() ? "" : ", ") + name;
  draw_program_frame(session.host, program_frame());
  tell_operator_data_problem(session.host, kUnstoredEntryTitle,
                             "The audit trail shows an entry that is not in the batch: the daily input or an import "
                             "stopped after printing its line, before storing it (" + files + ").",
                             "Start the daily input (item 2 of the main menu) to store or drop it, then post. "
                             "Nothing has been posted or printed.",
                             kBackToMenuKeyHint);
  return Step::End;
}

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
