#pragma once
// Figures the reports over the client file choose by that are not finite
// numbers (NaN or an infinity: bytes damaged outside the suite): a client's
// balance due and the office's bill flag amount. The reports name them at
// their start, list a client with a damaged balance in every choice rather
// than dropping it from the ones chosen by the balance's sign, print that
// balance as damaged rather than as a figure, and mark nothing over a
// damaged limit.

#include <span>
#include <string_view>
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

// The notices naming a damaged flag amount, then the damaged balances, each
// with what the report does about it; nothing for sound figures. Each
// returns after a key.
void tell_damaged_figures(Host& host, std::span<const data::ClientLedger> clients, float flag_amount);

}  // namespace lx
