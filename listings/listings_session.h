#pragma once
// The run state of the sorted listings and the steps that hand over to each
// other. Each step does its screens and returns the next step.

#include <vector>

#include "records/client_ledger.h"
#include "listings/listings_screen.h"

namespace lx {
class Host;
}

namespace lx::listings {

enum class Step {
  PrinterNote,  // the compressed-font note; waits for a key
  Menu,         // the choice of sort key
  Loading,      // every client record into memory again, after each menu
  Refused,      // a number other than 1 to 4: cleared screen, the beep, the menu again
  Sorting,      // the index on the chosen key, its gaps shown
  Printing,     // every client on the printer in sorted order
  FormFeed,     // the page ejected, on every way out (choice 4 included)
  End,          // back to the main menu
};

struct ListingsSession {
  ListingsSession(Host& run_host, const data::LedgerFile& ledger_file, int count, float flag)
      : host(run_host), ledger(ledger_file), ledger_count(count), flag_amount(flag) {}

  Host& host;
  const data::LedgerFile& ledger;
  int ledger_count;
  // A balance above this is marked.
  float flag_amount;
  // The number typed at the menu.
  int choice = 0;
  // Record n is element n - 1; grows with the file.
  std::vector<data::ClientLedger> clients;
  // One row per client, in sorted order once sorted.
  std::vector<ListingRow> index;
  SortedListing listing = kListings[0];

  const data::ClientLedger& client_of(const ListingRow& row) const {
    return clients[static_cast<std::size_t>(row.record_no - 1)];
  }
};

Step show_printer_note(ListingsSession& run);
Step choose_sort_key(ListingsSession& run);
Step load_ledger_index(ListingsSession& run);
Step refuse_choice(ListingsSession& run);
Step sort_ledger_index(ListingsSession& run);
Step print_listing(ListingsSession& run);
Step eject_page(ListingsSession& run);

}  // namespace lx::listings
