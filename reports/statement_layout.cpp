// A statement of account as printed: 79 columns, so that it goes on a sheet
// at the normal pitch. Each line's columns are named once, below.

#include <algorithm>
#include <array>
#include <cstdlib>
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
// Counts the blank before the figure: posted_line puts no separator after the subject, so hours of
// up to 5 characters stand clear of it.
constexpr std::size_t kHours = 6;
// The sum is 79: 10 + 1 + 3 + 1 + 24 + 6 + 22 + 12. widths_for shares out this total.
constexpr std::size_t kWidth = kDate + 1 + kSource + 1 + 24 + kHours + 2 * 11 + 12;
// The narrowest the figures leave the subject (it is wrapped onto more lines).
constexpr std::size_t kNarrowestSubject = 8;

// The widths of the columns that hold figures, each a blank wider than its
// widest figure (the balance with the place kept for " CR"), never narrower
// than an everyday office's: the subject gives up what they need, so the
// line keeps to 79 columns for every amount the suite keeps to the cent.
struct ColumnWidths {
  // A starting value only: widths_for replaces it with what the other columns leave of kWidth.
  std::size_t subject = 24;
  std::size_t amount = 11;
  std::size_t balance = 12;
};

// Measures every figure of the table first, then gives the subject the rest. A 12-character charge
// makes both amount columns 13, so the figures take 26 + 12 = 38 and the subject gets 79 - 21 - 38
// = 20.
ColumnWidths widths_for(const data::Statement& statement) {
  ColumnWidths widths;
  const auto widen_balance = [&widths](Cents balance) {
    widths.balance = std::max(widths.balance, 1 + credit_marked_balance(balance).size());
  };
  widen_balance(statement.brought_forward);
  widen_balance(statement.balance_due);
  for (const data::StatementLine& line : statement.lines) {
    // Measured without the sign, since a receipt is printed as a positive figure; one width serves
    // charges and receipts alike.
    widths.amount = std::max(widths.amount, 1 + data::grouped_money_text(std::abs(line.movement.amount)).size());
    widen_balance(line.balance);
  }
  const std::size_t figures = 2 * widths.amount + widths.balance;
  const std::size_t fixed = kDate + 1 + kSource + 1 + kHours;
  // Compared by adding, because the subtraction is unsigned and would wrap once the figures pass
  // 58 columns. Up to 50 columns of figures the line stays at 79; beyond that the subject holds at
  // 8 and the line grows.
  widths.subject = fixed + figures + kNarrowestSubject < kWidth ? kWidth - fixed - figures : kNarrowestSubject;
  return widths;
}

// Pushes the two texts to the line's edges: 20 and 16 characters get 43 blanks between them. Texts
// that leave no room are kept whole with one blank between, so the line may pass 79.
std::string spread(std::string_view left, std::string_view right) {
  const std::size_t used = shown_columns(left) + shown_columns(right);
  return std::string(left) + std::string(used < kWidth ? kWidth - used : 1, ' ') + std::string(right);
}

// The first three texts are cut to their columns, but figures are not, so a figure wider than its
// column pushes the rest of the line right; widths must come from widths_for. Blanks left by empty
// columns at the end are trimmed.
std::string posted_line(const ColumnWidths& widths, std::string_view date, std::string_view source,
                        std::string_view subject, std::string_view hours, std::string_view charge,
                        std::string_view receipt, std::string_view balance) {
  std::string line = left_in(date, kDate) + " " + left_in(source, kSource) + " " + left_in(subject, widths.subject) +
                     right_in(hours, kHours) + right_in(charge, widths.amount) + right_in(receipt, widths.amount) +
                     right_in(balance, widths.balance);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The figures go on the first line of the wrapped subject and the remaining lines carry subject
// text alone. An amount of zero or more goes under charges, a negative one under receipts with its
// sign turned; a NoCharge movement leaves both blank but still shows its balance.
void add_movement(std::vector<std::string>& lines, const ColumnWidths& widths, const data::StatementLine& line) {
  const data::AccountMovement& movement = line.movement;
  std::vector<std::string> subject = wrap_words(movement.subject, widths.subject);
  // front() below needs an element, so a movement whose subject wraps to nothing still gets its
  // line of figures.
  if (subject.empty()) subject.emplace_back();
  const Cents amount = movement.amount;
  const bool has_amount = movement.kind != data::MovementKind::NoCharge;
  lines.push_back(posted_line(widths, data::iso_date(movement.date), movement.source, subject.front(), movement.hours,
                              has_amount && amount >= 0 ? data::grouped_money_text(amount) : "",
                              has_amount && amount < 0 ? data::grouped_money_text(-amount) : "",
                              credit_marked_balance(line.balance)));
  for (std::size_t i = 1; i < subject.size(); ++i) {
    lines.push_back(posted_line(widths, "", "", subject[i], "", "", "", ""));
  }
}

// Matched to aging.buckets by index, so the order must follow the buckets. If kAgeBuckets grew,
// the added names would be empty texts.
constexpr std::array<std::string_view, data::kAgeBuckets> kBucketNames{
    "Current, 0 to 30 days", "31 to 60 days", "61 to 90 days", "Over 90 days"};

void add_aging(std::vector<std::string>& lines, const data::Statement& statement) {
  const data::Aging& aging = statement.aging;
  lines.push_back("Aging of the balance due, as of " + data::iso_date(statement.dates.closing()));
  // Zero and negative balances end here, so the table below is printed only when something is
  // owed.
  if (aging.balance <= 0) {
    lines.push_back(aging.credit == 0 ? "  Nothing is owed."
                                      : "  A credit of " + data::grouped_money_text(aging.credit) +
                                            " is held in the client's favour; a credit is not aged.");
    return;
  }
  constexpr std::size_t kLabel = 36;
  // A blank before the widest figure, the rule as wide as it.
  std::size_t figure_width = 12;
  for (const Cents amount : aging.buckets) figure_width = std::max(figure_width, 2 + data::grouped_money_text(amount).size());
  figure_width = std::max({figure_width, 2 + data::grouped_money_text(aging.before_history).size(),
                       2 + data::grouped_money_text(aging.balance).size()});
  for (std::size_t i = 0; i < data::kAgeBuckets; ++i) {
    lines.push_back("  " + left_in(kBucketNames[i], kLabel) + right_in(data::grouped_money_text(aging.buckets[i]), figure_width));
  }
  // Left out when it is zero and a first posting is known. With no posting at all the row is
  // printed even at zero, and the label does not touch the empty date.
  if (aging.before_history != 0 || !aging.first_posting) {
    const std::string label = aging.first_posting ? "From before " + data::iso_date(*aging.first_posting)
                                                  : "From before any posting";
    lines.push_back("  " + left_in(label, kLabel) + right_in(data::grouped_money_text(aging.before_history), figure_width));
  }
  // Two columns short of the figures: an 11-character widest figure makes the column 13 and the
  // rule 11 dashes.
  lines.push_back("  " + std::string(kLabel, ' ') + right_in(std::string(figure_width - 2, '-'), figure_width));
  lines.push_back("  " + left_in("Balance due", kLabel) + right_in(data::grouped_money_text(aging.balance), figure_width));
}

}  // namespace

std::vector<std::string> statement_text(const std::vector<std::string>& office_heading,
                                        const data::ClientAccount& account, const data::Statement& statement) {
  std::vector<std::string> lines(office_heading.begin(), office_heading.end());
  lines.emplace_back();
  // This shows dates.as_of, whereas the period's end, the balance due and the aging are dated by
  // dates.closing().
  lines.push_back(spread("STATEMENT OF ACCOUNT", "As of " + data::iso_date(statement.dates.as_of)));
  lines.push_back(spread("Client:      " + account.name, "File number " + account.file_number));
  lines.push_back(spread("Paid by:     " + account.responsibility,
                         "Period " + data::iso_date(statement.dates.from) + " to " +
                             data::iso_date(statement.dates.closing())));
  if (account.closed) lines.push_back("             (the file is closed)");
  lines.emplace_back();
  // Measured once, before the first row, and passed to every row; rows laid out with different
  // widths would not line up.
  const ColumnWidths widths = widths_for(statement);
  // The blanks after "Balance" hold the word left of the place kept for " CR"; posted_line then
  // trims them.
  lines.push_back(posted_line(widths, "Date", "Src", "Subject", "Hours", "Charges", "Receipts", "Balance   "));
  // Date and source are ruled in full because posted_line adds their separators. The other columns
  // contain their own blank and get one dash fewer: 23, 5, 10 and 10 at the everyday widths.
  lines.push_back(posted_line(widths, std::string(kDate, '-'), std::string(kSource, '-'),
                              std::string(widths.subject - 1, '-'), std::string(kHours - 1, '-'),
                              std::string(widths.amount - 1, '-'), std::string(widths.amount - 1, '-'),
                              balance_rule(widths.balance, '-')));
  lines.push_back(posted_line(widths, data::iso_date(statement.dates.from), "", "Brought forward", "", "", "",
                              credit_marked_balance(statement.brought_forward)));
  for (const data::StatementLine& line : statement.lines) add_movement(lines, widths, line);
  lines.push_back(posted_line(widths, "", "", "", "", "", "", balance_rule(widths.balance, '=')));
  lines.push_back(posted_line(widths, data::iso_date(statement.dates.closing()), "", "Balance due", "", "", "",
                              credit_marked_balance(statement.balance_due)));
  lines.emplace_back();
  add_aging(lines, statement);
  return lines;
}

}  // namespace lx
