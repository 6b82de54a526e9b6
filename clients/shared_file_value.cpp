/*
 * Finds another client whose ledger record holds the file value just typed, and gives back its
 * record number, file number and name, or an empty result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "clients/client_session.h"
#include "records/table_loading.h"
#include "records/field_codec.h"

namespace lx::clients {

SharedFileValue client_sharing_file_value(const ClientSession& run, std::string_view typed, int own_record) {
  // Compared as it will be stored: cut at the field's width.
  const std::string_view stored = typed.substr(0, std::min(typed.size(), data::ClientLedger::kFileNumberWidth));
  const std::vector<data::ClientLedger> ledgers = data::load_ledgers(run.ledger, run.ledger_count);
  const int other = data::record_sharing_file_value(ledgers, stored, own_record);
  if (other == 0) return {};
  // Record numbers start at 1, so record 7 is ledgers[6]; 0 has already returned above.
  const data::ClientLedger& client = ledgers[static_cast<std::size_t>(other - 1)];
  return {other, data::trim_trailing_blanks(client.file_number), data::trim_trailing_blanks(client.ledger_name)};
}

}  // namespace lx::clients
