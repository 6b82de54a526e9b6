// The figures of a statement to pay from: the summary adds up to the balance
// due, the due date follows the terms, the last payment is the last receipt of
// any period, and a period closed before the as-of date is aged on its own
// closing day.

#include <gtest/gtest.h>

#include "books/statement_summary.h"

namespace lx::data {
namespace {

ClientAccount account() {
  ClientAccount account;
  account.file_number = "0012";
  account.first_posting = CalendarDate{2026, 9, 2};
  account.before_history = 100'00;
  account.movements = {
      {{2026, 9, 2}, MovementKind::Posted, "DT", "Advice", "1.0", 80'00},
      {{2026, 10, 5}, MovementKind::Posted, "CR", "Cheque 1", "", -150'00},
      {{2026, 11, 10}, MovementKind::Posted, "DT", "Filing", "", 115'00},
      {{2026, 11, 10}, MovementKind::Rounding, "", "Rounding to the balance due", "", 1},
      {{2026, 11, 20}, MovementKind::OutsidePosting, "", "Balance due changed outside the posting", "", -5'00},
      {{2026, 11, 25}, MovementKind::Posted, "CR", "Cheque 2", "", -40'00},
      {{2026, 12, 3}, MovementKind::Posted, "DT", "Copies", "", 12'50},
  };
  return account;
}

TEST(StatementSummary, AddsUpToTheBalanceDueWithTheDueDateAndTheLastPayment) {
  const ClientAccount client = account();
  const Statement statement = make_statement(client, {{2026, 11, 1}, {2026, 11, 30}, {2026, 12, 31}});
  const StatementSummary summary = summarize_statement(client, statement, 45);
  EXPECT_EQ(summary.previous_balance, 30'00);
  EXPECT_EQ(summary.charges, 115'00);
  EXPECT_EQ(summary.payments, 40'00);
  EXPECT_EQ(summary.adjustments, -4'99);
  EXPECT_EQ(summary.previous_balance + summary.charges - summary.payments + summary.adjustments, summary.balance_due);
  EXPECT_EQ(summary.balance_due, 100'01);
  EXPECT_EQ(summary.statement_date, (CalendarDate{2026, 11, 30}));
  EXPECT_EQ(summary.due_date, (CalendarDate{2027, 1, 14}));
  ASSERT_TRUE(summary.last_payment_date);
  EXPECT_EQ(*summary.last_payment_date, (CalendarDate{2026, 11, 25}));
  EXPECT_EQ(summary.last_payment, 40'00);
}

TEST(StatementSummary, APeriodClosedBeforeTheAsOfDateIsAgedOnItsClosingDay) {
  const ClientAccount client = account();
  // Closed on 30 November, asked for in March: the November charge is 20 days old, not over 90.
  const Statement statement = make_statement(client, {{2026, 11, 1}, {2026, 11, 30}, {2027, 3, 1}});
  EXPECT_EQ(statement.aging.buckets[static_cast<std::size_t>(AgeBucket::Current)], 100'01);
  EXPECT_EQ(statement.aging.buckets[static_cast<std::size_t>(AgeBucket::Over90)], 0);
  const std::array<int, 4> edges{30, 60, 90, 120};
  const AgingByEdges by_edges = age_account_by(client, {2026, 11, 30}, {2026, 11, 30}, edges);
  ASSERT_EQ(by_edges.buckets.size(), 5U);
  EXPECT_EQ(by_edges.buckets[0], 100'01);
}

TEST(StatementSummary, DaysAfterADateCrossMonthsAndLeapYears) {
  EXPECT_EQ(add_days({2026, 12, 31}, 30), (CalendarDate{2027, 1, 30}));
  EXPECT_EQ(add_days({2028, 2, 14}, 15), (CalendarDate{2028, 2, 29}));
  EXPECT_EQ(add_days({2026, 3, 1}, -1), (CalendarDate{2026, 2, 28}));
  EXPECT_EQ(add_days({2026, 3, 1}, 0), (CalendarDate{2026, 3, 1}));
}

}  // namespace
}  // namespace lx::data
