#pragma once
// Client balances that are not finite numbers (NaN or an infinity: bytes
// damaged outside the suite). The reports over the client file name them at
// their start, list such a client in every choice rather than dropping it
// from the ones chosen by the balance's sign, and print its balance as
// damaged rather than as a figure.

#include <span>
#include <string>
#include <vector>

#include "records/client_ledger.h"
#include "safekeeping/file_check.h"

namespace lx {

class Host;

// What the balance column shows in place of a damaged balance: as wide as
// the balance picture, never marked over the limit.
inline constexpr std::string_view kDamagedBalanceText = "      DAMAGED";

bool balance_is_damaged(const data::ClientLedger& client);

// One finding per record whose balance is damaged, in the file check's
// words; record n is element n - 1.
std::vector<data::Finding> damaged_balances(std::span<const data::ClientLedger> clients);

// The notice naming the damaged balances and what the report does with
// them; nothing when there are none. Returns after a key.
void tell_damaged_balances(Host& host, std::span<const data::ClientLedger> clients);

}  // namespace lx
