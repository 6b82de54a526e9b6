#pragma once
// What the office sends its clients and gives its bookkeeper: a statement of
// account per client and the aged list of what the clients owe, laid out as
// printed lines (UTF-8) from the clients' accounts.

#include <array>
#include <string>
#include <vector>

#include "books/account_statement.h"
#include "platform/printer.h"

namespace lx::tools {

// "1,234.50   ", "20.50 CR": a balance, a credit marked, the digits in one column either way.
std::string balance_text(data::Cents cents);
// A rule `width` wide under a balance column: under its digits, not the place kept for " CR".
std::string balance_rule(std::size_t width, char c);

// The statement's lines: the office's heading, the client, the period, the
// lines brought forward and posted with the running balance, the balance due
// and its aging.
std::vector<std::string> statement_text(const std::vector<std::string>& office_heading,
                                        const data::ClientAccount& account, const data::Statement& statement);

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

// The list: a line per client with the buckets and the balance, the totals per
// bucket and each bucket's share of what is owed.
std::vector<std::string> aged_list_text(const std::vector<std::string>& office_heading,
                                        const std::vector<AgedClient>& clients, const data::CalendarDate& as_of);
// Its parts, for a printer that takes them one by one: the heading lines, a
// client's line, and the totals of `clients` clients.
std::vector<std::string> aged_list_heading(const std::vector<std::string>& office_heading,
                                           const data::CalendarDate& as_of);
std::string aged_client_line(const AgedClient& client);
struct AgedTotals;
std::vector<std::string> aged_list_totals(const AgedTotals& totals, std::size_t clients);
// The totals as a bar chart: a title, then a bar per bucket and one for what came before the history.
std::vector<BarChartLine> aged_chart(const AgedTotals& totals);
// The same as CSV, one row per client.
std::string aged_list_csv(const std::vector<AgedClient>& clients);

// The sum of the buckets, what came before the history and the credits: the balance due.
struct AgedTotals {
  std::array<data::Cents, data::kAgeBuckets> buckets{};
  data::Cents before_history = 0;
  data::Cents credits = 0;  // positive
  data::Cents owed() const;  // the buckets and what came before the history
  data::Cents balance() const { return owed() - credits; }
};
AgedTotals aged_totals(const std::vector<AgedClient>& clients);

}  // namespace lx::tools
