/*
 * Boils a statement down to its totals by summing the period's lines, then goes back to the whole
 * account for the last payment, which may be older than the period.
 */
#include "books/statement_summary.h"

namespace lx::data {

StatementSummary summarize_statement(const ClientAccount& account, const Statement& statement, int terms_days) {
  StatementSummary summary;
  summary.previous_balance = statement.brought_forward;
  for (const StatementLine& line : statement.lines) {
    const AccountMovement& movement = line.movement;
    if (movement.kind == MovementKind::Posted) {
      if (movement.amount >= 0) summary.charges += movement.amount;
      // Receipts are negative amounts: subtracting -5000 raises payments by 5000.
      if (movement.amount < 0) summary.payments -= movement.amount;
    } else {
      summary.adjustments += movement.amount;
    }
  }
  summary.balance_due = statement.balance_due;
  summary.statement_date = statement.dates.closing();
  summary.terms_days = terms_days;
  summary.due_date = add_days(summary.statement_date, terms_days);
  for (const AccountMovement& movement : account.movements) {
    // Stopping here relies on the movements being in date order, so the last match is the latest.
    if (movement.date > summary.statement_date) break;
    if (movement.kind == MovementKind::Posted && movement.amount < 0) {
      summary.last_payment_date = movement.date;
      summary.last_payment = -movement.amount;
    }
  }
  return summary;
}

}  // namespace lx::data
