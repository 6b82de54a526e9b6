// A statement of account as printed: 79 columns, so that it goes on a sheet
// at the normal pitch. Each line's columns are named once, below.

#include <array>
#include <string_view>

#include "screens/word_wrap.h"
#include "reports/statement_layout.h"
#include "reports/printed_amounts.h"
#include "reports/text_columns.h"

namespace lx {
namespace {

using data::Cents;

// The columns of a posted line: date, source, subject, hours, charge, receipt, balance.
constexpr std::size_t kDate = 10;
constexpr std::size_t kSource = 3;
constexpr std::size_t kSubject = 24;
constexpr std::size_t kHours = 6;
constexpr std::size_t kAmount = 11;
constexpr std::size_t kBalance = 12;
constexpr std::size_t kWidth = kDate + 1 + kSource + 1 + kSubject + kHours + 2 * kAmount + kBalance;

std::string spread(std::string_view left, std::string_view right) {
  const std::size_t used = shown_columns(left) + shown_columns(right);
  return std::string(left) + std::string(used < kWidth ? kWidth - used : 1, ' ') + std::string(right);
}

std::string posted_line(std::string_view date, std::string_view source, std::string_view subject,
                        std::string_view hours, std::string_view charge, std::string_view receipt,
                        std::string_view balance) {
  std::string line = left_in(date, kDate) + " " + left_in(source, kSource) + " " + left_in(subject, kSubject) +
                     right_in(hours, kHours) + right_in(charge, kAmount) + right_in(receipt, kAmount) +
                     right_in(balance, kBalance);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void add_movement(std::vector<std::string>& lines, const data::StatementLine& line) {
  const data::AccountMovement& movement = line.movement;
  std::vector<std::string> subject = wrap_words(movement.subject, kSubject);
  if (subject.empty()) subject.emplace_back();
  const Cents amount = movement.amount;
  const bool has_amount = movement.kind != data::MovementKind::NoCharge;
  lines.push_back(posted_line(data::iso_date(movement.date), movement.source, subject.front(), movement.hours,
                              has_amount && amount >= 0 ? data::grouped_money_text(amount) : "",
                              has_amount && amount < 0 ? data::grouped_money_text(-amount) : "", credit_marked_balance(line.balance)));
  for (std::size_t i = 1; i < subject.size(); ++i) lines.push_back(posted_line("", "", subject[i], "", "", "", ""));
}

constexpr std::array<std::string_view, data::kAgeBuckets> kBucketNames{
    "Current, 0 to 30 days", "31 to 60 days", "61 to 90 days", "Over 90 days"};

void add_aging(std::vector<std::string>& lines, const data::Statement& statement) {
  const data::Aging& aging = statement.aging;
  lines.push_back("Aging of the balance due, as of " + data::iso_date(statement.dates.as_of));
  if (aging.balance <= 0) {
    lines.push_back(aging.credit == 0 ? "  Nothing is owed."
                                      : "  A credit of " + data::grouped_money_text(aging.credit) +
                                            " is held in the client's favour; a credit is not aged.");
    return;
  }
  constexpr std::size_t kLabel = 36;
  for (std::size_t i = 0; i < data::kAgeBuckets; ++i) {
    lines.push_back("  " + left_in(kBucketNames[i], kLabel) + right_in(data::grouped_money_text(aging.buckets[i]), kBalance));
  }
  if (aging.before_history != 0 || !aging.first_posting) {
    const std::string label = aging.first_posting ? "From before " + data::iso_date(*aging.first_posting)
                                                  : "From before any posting";
    lines.push_back("  " + left_in(label, kLabel) + right_in(data::grouped_money_text(aging.before_history), kBalance));
  }
  lines.push_back("  " + std::string(kLabel, ' ') + right_in(std::string(kBalance - 2, '-'), kBalance));
  lines.push_back("  " + left_in("Balance due", kLabel) + right_in(data::grouped_money_text(aging.balance), kBalance));
}

}  // namespace

std::vector<std::string> statement_text(const std::vector<std::string>& office_heading,
                                        const data::ClientAccount& account, const data::Statement& statement) {
  std::vector<std::string> lines(office_heading.begin(), office_heading.end());
  lines.emplace_back();
  lines.push_back(spread("STATEMENT OF ACCOUNT", "As of " + data::iso_date(statement.dates.as_of)));
  lines.push_back(spread("Client:      " + account.name, "File number " + account.file_number));
  lines.push_back(spread("Paid by:     " + account.responsibility,
                         "Period " + data::iso_date(statement.dates.from) + " to " +
                             data::iso_date(statement.dates.closing())));
  if (account.closed) lines.push_back("             (the file is closed)");
  lines.emplace_back();
  lines.push_back(posted_line("Date", "Src", "Subject", "Hours", "Charges", "Receipts", "Balance   "));
  lines.push_back(posted_line(std::string(kDate, '-'), std::string(kSource, '-'), std::string(kSubject - 1, '-'),
                              std::string(kHours - 1, '-'), std::string(kAmount - 1, '-'),
                              std::string(kAmount - 1, '-'), balance_rule(kBalance, '-')));
  lines.push_back(posted_line(data::iso_date(statement.dates.from), "", "Brought forward", "", "", "",
                              credit_marked_balance(statement.brought_forward)));
  for (const data::StatementLine& line : statement.lines) add_movement(lines, line);
  lines.push_back(posted_line("", "", "", "", "", "", balance_rule(kBalance, '=')));
  lines.push_back(posted_line(data::iso_date(statement.dates.closing()), "", "Balance due", "", "", "",
                              credit_marked_balance(statement.balance_due)));
  lines.emplace_back();
  add_aging(lines, statement);
  return lines;
}

}  // namespace lx
