// The chosen listing scrolls past on the screen before it is printed; nothing
// is waited for.

#include "common/account_listing.h"
#include "common/screen_text.h"
#include "platform/host.h"
#include "summary/summary_session.h"

namespace lx::summary {

Step preview_listing(SummarySession& run) {
  Host& host = run.host;
  Console& console = host.console();
  // Choices 2 and 3 go on from where the menu's input left the cursor.
  if (run.choice == 1) console.locate(23, 3);
  for (const data::FileNumberKey& row : run.index) {
    const data::ClientLedger& client = run.client_of(row);
    if (!includes(run.listing, client.balance_due)) continue;
    say_stored_here(host, kOnGrey, client.responsibility);
    say_stored_here(host, kOnGrey, client.file_number);
    say_stored_here(host, kOnGrey, client.ledger_name);
    console.print(balance_text(client.balance_due));
    if (over_limit(client.balance_due, run.flag_amount)) console.print(kArrowedMark);
    console.end_line();
  }
  return Step::Printing;
}

}  // namespace lx::summary
