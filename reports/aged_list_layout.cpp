// The aged list of what the clients owe, as printed (115 columns, the
// compressed print of the summaries) and as CSV for a spreadsheet.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/cp437.h"
#include "records/money.h"
#include "reports/csv_table.h"
#include "reports/aged_list_layout.h"
#include "reports/printed_amounts.h"
#include "reports/text_columns.h"

namespace lx {
namespace {

using data::Cents;

// Places per column. A full row has 5 + 2 + 30 + 5 x 13 + 16 = 118 places; the last three hold "
// CR" or blanks, so a line without a credit ends at place 115 once row() has cut its blanks.
constexpr std::size_t kFile = 5;
constexpr std::size_t kName = 30;
constexpr std::size_t kAmount = 13;
constexpr std::size_t kBalance = 16;

// The four buckets, then what came before the history.
constexpr std::array<std::string_view, data::kAgeBuckets + 1> kColumns{"0-30 days", "31-60 days", "61-90 days",
                                                                      "Over 90 days", "Pre-history"};

// Heading, rules, client lines and totals all go through here, which keeps their columns in step
// when a width changes. An empty text leaves its column blank.
std::string row(std::string_view file, std::string_view name, const std::array<std::string, kColumns.size()>& amounts,
                std::string_view balance) {
  std::string line = left_in(file, kFile) + "  " + left_in(name, kName);
  for (const std::string& amount : amounts) line += right_in(amount, kAmount);
  line += right_in(balance, kBalance);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Puts the pre-history amount behind the buckets, in the order of kColumns. The totals and the
// chart pair amounts with names by index, so a new bucket needs its name at the same place.
std::array<Cents, kColumns.size()> columns_of(const std::array<Cents, data::kAgeBuckets>& buckets, Cents before) {
  std::array<Cents, kColumns.size()> columns{};
  std::copy(buckets.begin(), buckets.end(), columns.begin());
  columns.back() = before;
  return columns;
}

std::array<std::string, kColumns.size()> amounts_of(const std::array<Cents, kColumns.size()>& columns) {
  std::array<std::string, kColumns.size()> amounts;
  for (std::size_t i = 0; i < columns.size(); ++i) amounts[i] = data::grouped_money_text(columns[i]);
  return amounts;
}

// "42.5 %": a column's share of what is owed, to a tenth of a per cent.
std::string share_text(Cents part, Cents whole) {
  // With nothing owed the share stays blank, which also avoids dividing by zero. 4250 of 10000
  // cents gives "42.5 %". Each share is rounded on its own, so three equal thirds print as 33.3 %
  // and add up to 99.9.
  if (whole <= 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

}  // namespace

std::vector<std::string> aged_list_heading(const std::vector<std::string>& office_heading,
                                           const data::CalendarDate& as_of) {
  std::vector<std::string> lines(office_heading.begin(), office_heading.end());
  lines.emplace_back();
  lines.push_back("AGED RECEIVABLES as of " + data::iso_date(as_of));
  lines.emplace_back();
  std::array<std::string, kColumns.size()> headings;
  std::copy(kColumns.begin(), kColumns.end(), headings.begin());
  // The three blanks after "Balance due" stand over the place of " CR", so the heading ends where
  // the digits end.
  lines.push_back(row("File", "Client", headings, "Balance due   "));
  std::array<std::string, kColumns.size()> rules;
  // One mark less than the column's width leaves a blank between neighbouring rules.
  rules.fill(std::string(kAmount - 1, '-'));
  lines.push_back(row(std::string(kFile, '-'), std::string(kName, '-'), rules, balance_rule(kBalance, '-')));
  return lines;
}

std::string aged_client_line(const data::AgedClient& client) {
  std::array<std::string, kColumns.size()> amounts;
  // Ages are filled in only for a client who owes. With a zero or credit balance the amounts stay
  // empty strings, and the line shows just the file number, the name and the balance.
  if (client.aging.balance > 0) amounts = amounts_of(columns_of(client.aging.buckets, client.aging.before_history));
  return row(client.account->file_number, client.account->name, amounts, credit_marked_balance(client.aging.balance));
}

std::vector<std::string> aged_list_totals(const data::AgedTotals& totals, std::size_t clients) {
  std::vector<std::string> lines;
  std::array<std::string, kColumns.size()> rules;
  rules.fill(std::string(kAmount - 1, '='));
  lines.push_back(row("", "", rules, balance_rule(kBalance, '=')));
  const std::array<Cents, kColumns.size()> columns = columns_of(totals.buckets, totals.before_history);
  // The age columns' totals, what they come to in the label: the balance column's own sum
  // is the total of the balances due below, the credits (not aged) taken off.
  lines.push_back(row("", "Owed by age: " + data::grouped_money_text(totals.owed()), amounts_of(columns), ""));
  std::array<std::string, kColumns.size()> shares;
  // The shares are taken of what is owed, not of the net balance: credits are not aged, and a net
  // total lowered by them could put a column above 100 %.
  for (std::size_t i = 0; i < columns.size(); ++i) shares[i] = share_text(columns[i], totals.owed());
  lines.push_back(row("", "Share of what is owed", shares, ""));
  // Credits are negated to get their mark: 2050 cents go in as -2050 and print as "20.50 CR". The
  // {} stands for a full set of empty amounts.
  lines.push_back(row("", "Credit balances (not aged)", {}, credit_marked_balance(-totals.credits)));
  lines.push_back(row("", "Total of the balances due", {}, credit_marked_balance(totals.balance())));
  lines.emplace_back();
  lines.push_back(std::to_string(clients) + (clients == 1 ? " client" : " clients") +
                  " with a balance due. Pre-history: owed from before the client's first posting in the history.");
  return lines;
}

std::vector<BarChartLine> aged_chart(const data::AgedTotals& totals) {
  constexpr std::size_t kLabel = 16;
  constexpr int kRoom = 50;
  std::vector<BarChartLine> chart;
  // The title is a chart line with no room for a bar and a share of 0, so callers can pass the
  // whole chart through one loop.
  chart.push_back({"What is owed, by age (each bar its share of " + data::grouped_money_text(totals.owed()) + ")", 1, 0, 0});
  const std::array<Cents, kColumns.size()> columns = columns_of(totals.buckets, totals.before_history);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const double share = totals.owed() > 0 ? static_cast<double>(columns[i]) / static_cast<double>(totals.owed()) : 0;
    std::string text = "  " + left_in(kColumns[i], kLabel) + "|" + std::string(kRoom, ' ') + "|" +
                       right_in(data::grouped_money_text(columns[i]), kAmount) + right_in(share_text(columns[i], totals.owed()), 9);
    // The bar's room begins at column 2 + 16 + 2 = 20, counted from 1: two blanks, the label and
    // the "|" take columns 1 to 19. A change to the text before the room must change this sum too.
    chart.push_back({std::move(text), static_cast<int>(2 + kLabel + 2), kRoom, share});
  }
  return chart;
}

std::vector<std::string> aged_list_text(const std::vector<std::string>& office_heading,
                                        const std::vector<data::AgedClient>& clients, const data::CalendarDate& as_of) {
  std::vector<std::string> lines = aged_list_heading(office_heading, as_of);
  for (const data::AgedClient& client : clients) lines.push_back(aged_client_line(client));
  const data::AgedTotals totals = aged_totals(clients);
  const std::vector<std::string> total_lines = aged_list_totals(totals, clients.size());
  lines.insert(lines.end(), total_lines.begin(), total_lines.end());
  lines.emplace_back();
  // The chart text is turned from code page 437 into UTF-8, the encoding of the other lines
  // returned here.
  for (const BarChartLine& bar : aged_chart(totals)) lines.push_back(cp437_to_utf8(bar_chart_text(bar)));
  return lines;
}

std::string aged_list_csv(const std::vector<data::AgedClient>& clients) {
  CsvTable table({"file_number", "client", "paid_by", "days_0_30", "days_31_60", "days_61_90", "over_90_days",
                  "pre_history", "first_posting", "credit", "balance_due"});
  for (const data::AgedClient& client : clients) {
    const data::Aging& aging = client.aging;
    CsvRow row{client.account->file_number, client.account->name, client.account->responsibility};
    // The cells must follow the header's order: three texts, four buckets and four more make its
    // 11 names. CsvTable does not compare a row's length with the header's, so a new column has to
    // be added in both places.
    for (const Cents bucket : aging.buckets) row.push_back(data::units_text(bucket, 2));
    row.push_back(data::units_text(aging.before_history, 2));
    // Without a first posting the cell is empty but still there, which keeps the later cells under
    // their names.
    row.push_back(aging.first_posting ? data::iso_date(*aging.first_posting) : "");
    row.push_back(data::units_text(aging.credit, 2));
    row.push_back(data::units_text(aging.balance, 2));
    table.add(row);
  }
  return table.text();
}

}  // namespace lx
