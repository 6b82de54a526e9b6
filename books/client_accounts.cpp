#include "books/client_accounts.h"

#include <algorithm>
#include <string_view>

namespace lx::data {
namespace {

constexpr std::string_view kRounding = "Rounding to the balance due";
constexpr std::string_view kHours = "hours: ";
constexpr std::string_view kNoChargeHours = "no charge, hours: ";
// The history writes an entry's source (3 characters at most) before its subject.
constexpr std::size_t kSourceWidth = 3;

// One record's reading state while the history is walked.
struct AccountReading {
  bool started = false;
  Cents running = 0;
  std::optional<Cents> opened_elsewhere;  // a block opened at another balance than the history left
  CalendarDate last_date;
};

Cents receivable_moved(const HistoryTransaction& transaction) {
  Cents moved = 0;
  for (const HistoryPosting& posting : transaction.postings) {
    if (posting.account.starts_with(kReceivableAccount)) moved += posting.amount;
  }
  return moved;
}

// The hours an entry was charged for; none for an entry without hours, as a
// flat fee posted with none shows "0.0".
std::string hours_of(const HistoryTransaction& transaction) {
  for (const std::string& comment : transaction.comments) {
    std::string hours;
    if (comment.starts_with(kHours)) hours = comment.substr(kHours.size());
    if (comment.starts_with(kNoChargeHours)) hours = comment.substr(kNoChargeHours.size());
    if (hours.find_first_not_of("0.") == std::string::npos) hours.clear();
    if (!hours.empty()) return hours;
  }
  return {};
}

bool no_charge(const HistoryTransaction& transaction) {
  return std::any_of(transaction.comments.begin(), transaction.comments.end(),
                     [](const std::string& comment) { return comment.starts_with(kNoChargeHours); });
}

// "DT Tax return": the source, then the subject.
void split_description(std::string_view description, AccountMovement& movement) {
  const std::size_t blank = description.find(' ');
  if (blank != std::string_view::npos && blank <= kSourceWidth) {
    movement.source = std::string(description.substr(0, blank));
    movement.subject = std::string(description.substr(blank + 1));
  } else if (description.size() <= kSourceWidth) {
    movement.source = std::string(description);
  } else {
    movement.subject = std::string(description);
  }
}

AccountMovement outside_change(const CalendarDate& date, Cents amount) {
  AccountMovement movement;
  movement.date = date;
  movement.kind = MovementKind::OutsidePosting;
  movement.subject = "Balance due changed outside the posting";
  movement.amount = amount;
  return movement;
}

void take_transaction(const HistoryTransaction& transaction, ClientAccount& account, AccountReading& reading) {
  if (reading.opened_elsewhere) {
    account.movements.push_back(outside_change(transaction.date, *reading.opened_elsewhere));
    reading.opened_elsewhere.reset();
  }
  AccountMovement movement;
  movement.date = transaction.date;
  movement.amount = receivable_moved(transaction);
  movement.hours = hours_of(transaction);
  if (transaction.description == kRounding) {
    movement.kind = MovementKind::Rounding;
    movement.subject = std::string(kRounding);
  } else {
    movement.kind = no_charge(transaction) && movement.amount == 0 ? MovementKind::NoCharge : MovementKind::Posted;
    split_description(transaction.description, movement);
  }
  // An entry the posting could not value moved nothing; the rounding line carries what it left.
  const bool moved_nothing = movement.amount == 0 && movement.kind != MovementKind::NoCharge;
  if (!account.first_posting) account.first_posting = transaction.date;
  reading.last_date = transaction.date;
  reading.running += movement.amount;
  if (!moved_nothing) account.movements.push_back(std::move(movement));
}

void take_client_start(const HistoryClientStart& start, ClientAccount& account, AccountReading& reading) {
  if (!reading.started) {
    reading.started = true;
    account.before_history = start.opening;
    reading.running = start.opening;
    return;
  }
  // A change seen at a block without entries waits for the next entry to date it.
  if (start.opening != reading.running) reading.opened_elsewhere = reading.opened_elsewhere.value_or(0) + start.opening - reading.running;
  if (reading.opened_elsewhere == Cents{0}) reading.opened_elsewhere.reset();
  reading.running = start.opening;
}

}  // namespace

std::vector<ClientAccount> client_accounts(std::span<const ClientLedger> ledgers, const HistoryReading& history,
                                           const CalendarDate& today) {
  std::vector<ClientAccount> accounts(ledgers.size());
  std::vector<AccountReading> readings(ledgers.size());
  for (std::size_t i = 0; i < ledgers.size(); ++i) {
    const ClientLedger& ledger = ledgers[i];
    ClientAccount& account = accounts[i];
    account.record_no = static_cast<int>(i + 1);
    account.file_number = history_words(ledger.file_number);
    account.name = history_words(ledger.ledger_name);
    account.responsibility = history_words(ledger.responsibility);
    account.receivable = receivable_account(ledger.file_number, ledger.ledger_name);
    account.closed = ledger.closed();
    account.balance_due = printed_cents(ledger.balance_due, Precision::Double);
  }
  const auto in_use = [&](int record_no) {
    return record_no >= 1 && static_cast<std::size_t>(record_no) <= accounts.size();
  };

  // The client starts and the transactions, merged in the order of their lines.
  std::size_t next_start = 0;
  const auto take_starts_before = [&](std::size_t line) {
    for (; next_start < history.client_starts.size() && history.client_starts[next_start].line < line; ++next_start) {
      const HistoryClientStart& start = history.client_starts[next_start];
      if (!in_use(start.record_no)) continue;
      const auto i = static_cast<std::size_t>(start.record_no - 1);
      take_client_start(start, accounts[i], readings[i]);
    }
  };
  for (const HistoryTransaction& transaction : history.transactions) {
    take_starts_before(transaction.line);
    if (!in_use(transaction.record_no)) continue;
    const auto i = static_cast<std::size_t>(transaction.record_no - 1);
    if (!readings[i].started) continue;  // a block without its opening line cannot be read
    take_transaction(transaction, accounts[i], readings[i]);
  }
  take_starts_before(static_cast<std::size_t>(-1));

  for (std::size_t i = 0; i < accounts.size(); ++i) {
    ClientAccount& account = accounts[i];
    AccountReading& reading = readings[i];
    if (!account.first_posting) {
      // Opening lines without an entry after them tell nothing the client file does not.
      account.movements.clear();
      account.before_history = account.balance_due.value_or(0);
      continue;
    }
    if (reading.opened_elsewhere) {
      account.movements.push_back(outside_change(reading.last_date, *reading.opened_elsewhere));
    }
    if (account.balance_due && *account.balance_due != reading.running) {
      account.movements.push_back(outside_change(std::max(today, reading.last_date), *account.balance_due - reading.running));
    }
    // A block's entries are in the sheet's order, which need not be the order of their dates.
    std::stable_sort(account.movements.begin(), account.movements.end(),
                     [](const AccountMovement& a, const AccountMovement& b) { return a.date < b.date; });
  }
  return accounts;
}

std::map<int, Cents> history_balances(const HistoryReading& history, BatchIdentity being_posted) {
  std::map<int, Cents> balances;
  std::size_t next_start = 0;
  bool left_out = false;  // the transactions follow a block of the batch being posted
  for (const HistoryTransaction& transaction : history.transactions) {
    for (; next_start < history.client_starts.size() && history.client_starts[next_start].line < transaction.line;
         ++next_start) {
      const HistoryClientStart& start = history.client_starts[next_start];
      left_out = start.batch == being_posted;
      if (!left_out) balances[start.record_no] = start.opening;
    }
    if (left_out) continue;
    const auto found = balances.find(transaction.record_no);
    if (found != balances.end()) found->second += receivable_moved(transaction);
  }
  for (; next_start < history.client_starts.size(); ++next_start) {
    const HistoryClientStart& start = history.client_starts[next_start];
    if (start.batch != being_posted) balances[start.record_no] = start.opening;
  }
  return balances;
}

}  // namespace lx::data
