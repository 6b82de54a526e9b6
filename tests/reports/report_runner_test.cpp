// The report runner's steps on a report of its own: a number key, a
// selection, a line printer and totals over the rows it printed.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/scripted_host.h"
#include "records/money.h"
#include "reports/account_lines.h"
#include "reports/report_steps.h"
#include "tests/support/data_fixture.h"
#include "tests/support/ledger_reader_flow.h"

namespace lx {
namespace {

using testing::account;

// Builds a one-report run from ledgers written to test data files and compares the lines that
// reach the scripted printer. The fixture writes the records, then takes the run through loading,
// sorting, previewing and printing in that order, while the report's callbacks choose, order,
// print and total the rows. The totals callback receives the printed rows, so a wrong selection
// shows in the count as well as in the lines.
bool owes(const ReportContext&, const data::ClientLedger& client) { return client.balance_due > 0; }
// The smaller key prints first, so the balance is negated: 900 gives -900, which comes before the
// -0.005 of the two half-cent clients.
double largest_first(const ReportContext&, const data::ClientLedger& client) { return -client.balance_due; }
void print_plain_line(const LedgerReportRun& run, const data::ClientLedger& client) {
  print_account_line(run.host, client, {});
}
void print_total(const LedgerReportRun& run, std::span<const data::ClientLedger* const> printed) {
  data::Cents total = 0;
  for (const data::ClientLedger* client : printed) {
    // An amount that cannot be added gives no value, and the total then stays as it was. In the
    // first test 90000, 1 and 1 cents make 90002.
    total = data::add_printed_cents(total, client->balance_due, Precision::Double).value_or(total);
  }
  run.host.printer().print(std::to_string(printed.size()) + " owe " + data::money_text(total));
  run.host.printer().end_line();
}

constexpr ProgramFrame kFrame{{2, 2, 24, 78, 2, 15, 7, 0, 0}, " Test "};
constexpr std::array<LedgerReport, 1> kOwing{{
    {.heading = " OWING",
     .selects = owes,
     .order = {.number = largest_first},
     .print_line = print_plain_line,
     .print_totals = print_total},
}};

class ReportRunner : public ::testing::Test {
 protected:
  testing::DataFixture data;
  ScriptedHost host{data.program_directory()};

  std::vector<std::string> printed_report(const std::vector<data::ClientLedger>& clients) {
    data.attach(host);
    data.write_location();
    // Ledger records are numbered from 1, so clients[0] becomes record 1.
    for (std::size_t i = 0; i < clients.size(); ++i) data.write_ledger(static_cast<int>(i) + 1, clients[i]);
    const data::LedgerFile ledger(data.data_file("LXACCTS.DAT"));
    LedgerReportRun run(host, kFrame, ledger, static_cast<int>(clients.size()), 500.0F, kOwing);
    load_ledger_rows(run);
    sort_report_rows(run);
    preview_report(run);
    print_report(run);
    return host.printed_lines();
  }
};

TEST_F(ReportRunner, SelectedRowsPrintInTheKeysOrderWithTotalsOfWhatPrinted) {
  // Each half cent prints as a cent, so the total is of the printed cents.
  const std::vector<std::string> lines = printed_report(
      {account("Small", "0001", "", 0.005), account("Credit", "0002", "", -40), account("Large", "0003", "", 900),
       account("Nil", "0004", "", 0), account("Half", "0005", "", 0.005)});

  // Credit (-40) and Nil (0) are not above 0, which leaves three rows. Small and Half have equal
  // keys and keep their file order.
  const std::vector<std::string> expected = {
      "         " + testing::kHeadingDateAndTime + " OWING", "",
      "         0003 Large                                  $      900.00",
      "         0001 Small                                  $        0.01",
      "         0005 Half                                   $        0.01", "3 owe $900.02"};
  EXPECT_EQ(lines, expected);
}

TEST_F(ReportRunner, NoRowSelectedPrintsTheHeadingAndEmptyTotals) {
  // With no rows the totals loop does nothing, yet the totals line is still printed.
  EXPECT_EQ(printed_report({account("Credit", "0002", "", -40)}),
            (std::vector<std::string>{"         " + testing::kHeadingDateAndTime + " OWING", "", "0 owe $0.00"}));
}

}  // namespace
}  // namespace lx
