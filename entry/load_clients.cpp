// The client table: every client's file number in record order, looked up
// by its numeric value at each entry.

#include "records/client_lookup.h"
#include "records/table_loading.h"
#include "entry/entry_screen.h"
#include "entry/entry_session.h"
#include "platform/host.h"

namespace lx::entry {

Step load_clients(EntrySession& run) {
  Host& host = run.host;
  draw_frame(host, false);
  say(host, 10, 30, kLabel, "Reading Record # ");
  run.client_table = data::file_number_index(data::load_ledgers(run.ledger, run.client_count));
  say_number(host, 10, 47, kValue, static_cast<double>(run.client_table.size()));
  return Step::NewEntry;
}

}  // namespace lx::entry
