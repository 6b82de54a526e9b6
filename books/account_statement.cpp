/*
 * Ages what a client owes and lays out its statement, working only on the account passed in. The
 * core walk in age_account_by nets payments against charges for buckets of any edges; age_account
 * runs it with the standard edges, and make_statement uses that for its closing balance. The loops
 * stop at the first movement dated after the closing day, so the movements must already be in
 * rising order of date, as client_accounts leaves them.
 */
#include "books/account_statement.h"

#include <algorithm>

namespace lx::data {

AgeBucket age_bucket(long days) {
  if (days <= 30) return AgeBucket::Current;
  if (days <= 60) return AgeBucket::Days31To60;
  if (days <= 90) return AgeBucket::Days61To90;
  return AgeBucket::Over90;
}

AgingByEdges age_account_by(const ClientAccount& account, const CalendarDate& closing, const CalendarDate& as_of,
                            std::span<const int> edges) {
  AgingByEdges aging;
  aging.buckets.assign(edges.size() + 1, 0);
  aging.first_posting = account.first_posting;
  // What has been paid or credited, to be set against the oldest charges.
  Cents paid = account.before_history < 0 ? -account.before_history : 0;
  Cents owed_before_history = std::max<Cents>(account.before_history, 0);
  aging.balance = account.before_history;
  for (const AccountMovement& movement : account.movements) {
    if (movement.date > closing) break;
    aging.balance += movement.amount;
    if (movement.amount < 0) paid -= movement.amount;
  }
  // A settled account or one in credit returns here with its buckets and before_history still
  // zero.
  if (aging.balance <= 0) {
    aging.credit = -aging.balance;
    return aging;
  }
  // With 100.00 from before the history, a charge of 50.00 and a receipt of 120.00, the old
  // balance takes 100.00 and the charge the other 20.00, which leaves 30.00 to be aged.
  const Cents taken = std::min(paid, owed_before_history);
  aging.before_history = owed_before_history - taken;
  paid -= taken;
  for (const AccountMovement& movement : account.movements) {
    if (movement.date > closing) break;
    if (movement.amount <= 0) continue;
    const Cents taken_here = std::min(paid, movement.amount);
    paid -= taken_here;
    const Cents owed = movement.amount - taken_here;
    if (owed == 0) continue;
    const long days = days_between(movement.date, as_of);
    // An edge belongs to the younger bucket: with edges 30, 60 and 90, day 30 stays in bucket 0,
    // day 31 goes to 1, and day 91 passes every edge into the extra last one.
    std::size_t bucket = 0;
    while (bucket < edges.size() && days > edges[bucket]) ++bucket;
    aging.buckets[bucket] += owed;
  }
  return aging;
}

Aging age_account(const ClientAccount& account, const CalendarDate& closing, const CalendarDate& as_of) {
  static constexpr std::array<int, kAgeBuckets - 1> kEdges{30, 60, 90};
  const AgingByEdges by_edges = age_account_by(account, closing, as_of, kEdges);
  Aging aging;
  aging.balance = by_edges.balance;
  std::copy(by_edges.buckets.begin(), by_edges.buckets.end(), aging.buckets.begin());
  aging.before_history = by_edges.before_history;
  aging.first_posting = by_edges.first_posting;
  aging.credit = by_edges.credit;
  return aging;
}

DefaultPeriod default_period(const std::optional<CalendarDate>& billing_month, const CalendarDate& as_of) {
  DefaultPeriod period;
  CalendarDate first = billing_month.value_or(CalendarDate{as_of.year, as_of.month, 1});
  // As of 15 January, a billing month of February gives January instead.
  if (as_of < first) {
    first = {as_of.year, as_of.month, 1};
    period.ahead = true;
  }
  period.dates = {first, {first.year, first.month, days_in_month(first.month, first.year)}, as_of};
  return period;
}

Statement make_statement(const ClientAccount& account, const StatementDates& dates) {
  Statement statement;
  statement.dates = dates;
  const CalendarDate closing = dates.closing();
  Cents balance = account.before_history;
  statement.brought_forward = balance;
  for (const AccountMovement& movement : account.movements) {
    if (movement.date > closing) break;
    balance += movement.amount;
    if (movement.date < dates.from) {
      // Overwritten by each earlier movement, so the last one before the period leaves its balance
      // here.
      statement.brought_forward = balance;
    } else {
      statement.lines.push_back({movement, balance});
    }
  }
  statement.balance_due = balance;
  // The balance of the closing day is aged against that day: a period that
  // ends before the as-of date must not age its balance by the later date.
  statement.aging = age_account(account, closing, closing);
  return statement;
}

}  // namespace lx::data
