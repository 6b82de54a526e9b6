#pragma once
// What the operator is told at start-up when the data files are not as the
// client master list needs them.

#include <cstdint>
#include <string_view>

namespace lx {
class Host;
}

namespace lx::clients {

// A client count that cannot be right: nothing is written; after any key the
// caller goes back to the main menu.
void tell_operator_count_damaged(Host& host, std::string_view problem);

// The client file is shorter than the count says (a run cut off while adding,
// or a damaged copy). The records past its end show empty; after any key the
// program goes on.
void tell_operator_ledger_short(Host& host, std::int64_t records_held, int ledger_count);

}  // namespace lx::clients
