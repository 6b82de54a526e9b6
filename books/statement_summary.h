#pragma once
// What a client looks for first on a statement to pay from: the balance
// brought forward, the period's charges, payments and adjustments, the
// balance due they come to, the day it is due by the payment terms, and the
// last payment received. Pure: from the statement and the account.

#include <optional>

#include "books/account_statement.h"

namespace lx::data {

struct StatementSummary {
  Cents previous_balance = 0;  // brought forward to the period's first day
  Cents charges = 0;           // the period's charges
  Cents payments = 0;          // the period's receipts, as a positive amount
  Cents adjustments = 0;       // the posting's rounding and the changes made outside the posting
  Cents balance_due = 0;       // previous_balance + charges - payments + adjustments
  CalendarDate statement_date;  // the day the statement closes
  CalendarDate due_date;        // statement_date + the terms
  int terms_days = 0;
  // The last receipt on or before the closing day, of any period; none when there was none.
  std::optional<CalendarDate> last_payment_date;
  Cents last_payment = 0;  // positive
};

StatementSummary summarize_statement(const ClientAccount& account, const Statement& statement, int terms_days);

}  // namespace lx::data
