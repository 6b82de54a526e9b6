/*
 * Builds the aged list by aging each account on one day, dropping the zero balances and sorting
 * the rest, then adds the list up. The entries point into the accounts passed in, so that vector
 * must outlive the list and stay unchanged.
 */
#include "books/aged_receivables.h"

#include "records/client_lookup.h"
#include "screens/shell_sort.h"

namespace lx::data {

// Negated for a rising sort: 500 becomes -500 and comes before a credit of -200, which becomes
// 200.
double largest_first(Cents balance) { return -static_cast<double>(balance); }

Cents AgedTotals::owed() const {
  Cents sum = before_history;
  for (const Cents bucket : buckets) sum += bucket;
  return sum;
}

std::vector<AgedClient> aged_clients(const std::vector<ClientAccount>& accounts, const CalendarDate& as_of,
                                     AgedOrder order) {
  std::vector<AgedClient> clients;
  for (const ClientAccount& account : accounts) {
    Aging aging = age_account(account, as_of, as_of);
    if (aging.balance != 0) clients.push_back({&account, aging});
  }
  if (order == AgedOrder::ByBalance) {
    shell_sort(clients, [](const AgedClient& client) { return largest_first(client.aging.balance); });
  } else {
    // By the number's value, as the daily input finds a client: 9 before 100.
    shell_sort(clients, [](const AgedClient& client) { return whole_file_value(client.account->file_number); });
  }
  return clients;
}

AgedTotals aged_totals(const std::vector<AgedClient>& clients) {
  AgedTotals totals;
  for (const AgedClient& client : clients) {
    // A client in credit has empty buckets, so it adds to the credits alone and never lowers what
    // the others owe.
    for (std::size_t i = 0; i < kAgeBuckets; ++i) totals.buckets[i] += client.aging.buckets[i];
    totals.before_history += client.aging.before_history;
    totals.credits += client.aging.credit;
  }
  return totals;
}

}  // namespace lx::data
