#pragma once
// A client's statement of account for a period, and the aging of what it
// owes, worked out from its account (client_accounts.h). Pure: no files.
//
// The statement closes on the period's last day or the as-of date, whichever
// comes first: nothing dated after the as-of date is in it. Its balance due
// is aged against its closing day: receipts and credits pay the oldest
// charges first (the balance from before the history oldest of all), and
// what is still owed of each charge falls into the bucket of its age. A
// balance of credit is a credit, not aged.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "books/client_accounts.h"

namespace lx::data {

struct StatementDates {
  CalendarDate from;   // the period's first day
  CalendarDate to;     // its last day
  CalendarDate as_of;  // nothing dated later counts
  // The day the statement closes: the earlier of `to` and `as_of`.
  CalendarDate closing() const { return to < as_of ? to : as_of; }
};

// The period statements are for when none is asked: the billing month in
// force (none: the as-of date's month), closing on the as-of date; a billing
// month that begins after the as-of date (the rates set ahead for the next
// month) gives way to the as-of date's month, and `ahead` says so.
struct DefaultPeriod {
  StatementDates dates;
  bool ahead = false;
};
DefaultPeriod default_period(const std::optional<CalendarDate>& billing_month, const CalendarDate& as_of);

// The four ages of a charge, in days from its date to the as-of date.
enum class AgeBucket { Current, Days31To60, Days61To90, Over90 };
inline constexpr std::size_t kAgeBuckets = 4;
AgeBucket age_bucket(long days);  // 0-30, 31-60, 61-90, over 90

struct Aging {
  Cents balance = 0;  // the balance due aged: the buckets and what came before the history add up to it
  std::array<Cents, kAgeBuckets> buckets{};
  // What is still owed of the balance the client had before its first
  // posting; its own bucket, named by the date of that posting.
  Cents before_history = 0;
  std::optional<CalendarDate> first_posting;  // none: the client was never posted
  // A balance in the client's favour (positive), in no bucket.
  Cents credit = 0;
};

// The aging of the balance on `closing`, against `as_of`.
Aging age_account(const ClientAccount& account, const CalendarDate& closing, const CalendarDate& as_of);

// The same with buckets of any edges: `edges` are the last days of each
// bucket but the oldest, rising ({30, 60, 90, 120}: 0-30, 31-60, 61-90,
// 91-120 and over 120), so `buckets` holds one more than `edges`.
struct AgingByEdges {
  Cents balance = 0;
  std::vector<Cents> buckets;
  Cents before_history = 0;
  std::optional<CalendarDate> first_posting;
  Cents credit = 0;
};
AgingByEdges age_account_by(const ClientAccount& account, const CalendarDate& closing, const CalendarDate& as_of,
                            std::span<const int> edges);

struct StatementLine {
  AccountMovement movement;
  Cents balance = 0;  // the running balance after it
};

struct Statement {
  StatementDates dates;
  Cents brought_forward = 0;  // the balance before the period's first day
  std::vector<StatementLine> lines;
  Cents balance_due = 0;  // on the closing day
  Aging aging;
};

// The statement of `account` for `dates`; `dates.from` must not be after its closing day.
Statement make_statement(const ClientAccount& account, const StatementDates& dates);

}  // namespace lx::data
