#pragma once
// The run state of the account summaries and the steps that hand over to
// each other. Each step does its screens and returns the next step.

#include <vector>

#include "records/client_ledger.h"
#include "records/client_lookup.h"
#include "summary/summary_screen.h"

namespace lx {
class Host;
}

namespace lx::summary {

enum class Step {
  PrinterNote,  // the compressed-font note; waits for a key
  Loading,      // every client record into memory, showing the one being read
  Sorting,      // the index into file-number order, its gaps shown
  Menu,         // the choice of listing; a number other than 1 to 4 beeps and asks again
  Preview,      // the chosen listing scrolls past on the screen
  Printing,     // the chosen listing on the printer
  FormFeed,     // the page ejected after the listing
  End,          // back to the main menu (choice 4 prints nothing)
};

struct SummarySession {
  SummarySession(Host& run_host, const data::LedgerFile& ledger_file, int count, float flag)
      : host(run_host), ledger(ledger_file), ledger_count(count), flag_amount(flag) {}

  Host& host;
  const data::LedgerFile& ledger;
  int ledger_count;
  // A balance above this is marked.
  float flag_amount;
  // Record n is element n - 1; grows with the file.
  std::vector<data::ClientLedger> clients;
  // The file numbers with their record numbers, in file-number order once sorted.
  std::vector<data::FileNumberKey> index;
  // The listing chosen at the menu.
  SummaryListing listing = kListings[0];
  // Choice 1's preview starts low on the screen, the others where the cursor stands.
  int choice = 0;

  const data::ClientLedger& client_of(const data::FileNumberKey& row) const {
    return clients[static_cast<std::size_t>(row.record_number - 1)];
  }
};

Step show_printer_note(SummarySession& run);
Step load_ledger_index(SummarySession& run);
Step sort_ledger_index(SummarySession& run);
Step choose_listing(SummarySession& run);
Step preview_listing(SummarySession& run);
Step print_listing(SummarySession& run);
Step eject_page(SummarySession& run);

}  // namespace lx::summary
