// The final warning and the batch marked as posted.

#include <array>
#include <string>

#include "sections/audit_copy.h"
#include "screens/section_screens.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {

Step end_of_run(PostingSession& session) {
  Host& host = session.host;
  draw_program_frame(host, warning_frame());
  const std::array<std::string, 6> lines{
      "   NEVER RUN THIS SECTION TWICE ON THE SAME DATA !!",
      "If you do, you will post all charges and credits twice",
      "",
      "When you tap <RETURN> the old daily data is erased. ",
      "Actually, it is still available, but counters are set",
      "to zero.  Possibly later versions will access this data.",
  };
  warning_continues(host, lines);
  append_batch_end_to_history(session);
  session.reached(WritePoint::BeforeCount);
  // Every ledger record reaches the disk before the count says the batch is
  // posted, and the count before the journal goes.
  data::sync_to_disk(session.ledger.records().path());
  session.rates.set_entry_count(-1);
  data::sync_to_disk(session.rates.records().path());
  session.books_posted = true;
  session.journal.reset();
  data::remove_posting_journal(session.data_directory);
  // The posted batch's audit trail can no longer be printed again.
  remove_audit_copies(session.data_directory);
  host.console().cls();
  return Step::End;
}

}  // namespace lx::posting
