// The final warning and the batch marked as posted.

#include <array>
#include <string>

#include "sections/audit_copy.h"
#include "sections/audit_copy_check.h"
#include "screens/message_box.h"
#include "screens/section_screens.h"
#include "platform/host.h"
#include "posting/posting_session.h"

namespace lx::posting {

namespace {

void tell_unmatched_copies_removed(Host& host, std::size_t problems) {
  const std::array<std::string, 6> lines{
      "The kept copies of the audit trail did not all",
      "match the batch, and are removed with it:",
      "  " + std::to_string(problems) + (problems == 1 ? " copy" : " copies") +
          " (or record) missing, edited or damaged.",
      "",
      "The printed audit trail is the only one left",
      "of this batch: keep it with the ledger sheets.",
  };
  int choice = 0;
  CAUTION1(host, 6, lines, "0", choice);
}

}  // namespace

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
  // The posted batch's audit trail can no longer be printed again; copies
  // that did not match it go too, and the operator is told.
  const AuditCopiesCheck copies = check_audit_copies(session.data_directory, session.entry_count);
  remove_audit_copies(session.data_directory);
  if (!copies.copies_match()) tell_unmatched_copies_removed(host, copies.problems.size());
  host.console().cls();
  return Step::End;
}

}  // namespace lx::posting
