#pragma once
// What the clients owe, by age, on a day: each client with a balance due and
// the totals of the buckets, as the aged list prints them.

#include <array>
#include <vector>

#include "books/account_statement.h"

namespace lx::data {

// One client of the aged list.
struct AgedClient {
  const data::ClientAccount* account = nullptr;
  data::Aging aging;
};

enum class AgedOrder { ByFileNumber, ByBalance };

// Every client with a balance due other than zero on `as_of`, in the order asked
// (by balance: the largest first).
std::vector<AgedClient> aged_clients(const std::vector<data::ClientAccount>& accounts, const data::CalendarDate& as_of,
                                     AgedOrder order);

// The sort key that puts the largest balance first.
double largest_first(data::Cents balance);

// The sum of the buckets, what came before the history and the credits: the balance due.
struct AgedTotals {
  std::array<Cents, kAgeBuckets> buckets{};
  Cents before_history = 0;
  Cents credits = 0;  // positive
  Cents owed() const;  // the buckets and what came before the history
  Cents balance() const { return owed() - credits; }
};
AgedTotals aged_totals(const std::vector<AgedClient>& clients);

}  // namespace lx::data
