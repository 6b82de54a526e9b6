#pragma once
// The aged list of what the clients owe, as printed lines (UTF-8), as a bar
// chart of its totals and as CSV.

#include <cstddef>
#include <string>
#include <vector>

#include "books/aged_receivables.h"
#include "platform/printer.h"

namespace lx {

// The list: a line per client with the buckets and the balance, the totals per
// bucket and each bucket's share of what is owed.
std::vector<std::string> aged_list_text(const std::vector<std::string>& office_heading,
                                        const std::vector<data::AgedClient>& clients, const data::CalendarDate& as_of);
// Its parts, for a printer that takes them one by one: the heading lines, a
// client's line, and the totals of `clients` clients.
std::vector<std::string> aged_list_heading(const std::vector<std::string>& office_heading,
                                           const data::CalendarDate& as_of);
std::string aged_client_line(const data::AgedClient& client);
std::vector<std::string> aged_list_totals(const data::AgedTotals& totals, std::size_t clients);
// The totals as a bar chart: a title, then a bar per bucket and one for what came before the history.
std::vector<BarChartLine> aged_chart(const data::AgedTotals& totals);
// The same as CSV, one row per client.
std::string aged_list_csv(const std::vector<data::AgedClient>& clients);

}  // namespace lx
