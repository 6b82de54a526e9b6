/*
 * Turns a posting's figures into plain text transactions for the posting history: a block per
 * client, a block for a balance changed elsewhere and a line that closes a batch. Stored texts
 * pass through one cleaning step before they become codes, accounts or descriptions, so a typed
 * character cannot break the layout. A client's block starts from the opening balance in cents,
 * adds what each entry moves the receivable by, and compares the sum with the closing balance to
 * find the rounding. The functions only build strings; none of them writes to disk.
 */
#include "books/history_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "records/data_directory.h"
#include "records/disk_sync.h"
#include "records/file_error.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "books/posting_history.h"
#include "records/entry_value.h"
#include "records/field_codec.h"
#include "records/money.h"

namespace lx::data {
namespace {


// A stored text made into one run of words the accounting program reads as
// a name or a description: its characters as UTF-8, blanks and control
// characters as single blanks, and the characters that would end the field
// there (":" splits an account, ";" starts a comment, ")" ends the code)
// replaced by harmless look-alikes.
std::string readable_words(std::string_view stored, bool in_code = false) {
  // Control bytes become blanks before the conversion, so that the loop below folds them together
  // with the blanks beside them.
  std::string plain(stored);
  for (char& c : plain) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  const std::string text = cp437_to_utf8(plain);
  std::string words;
  bool blank_pending = false;
  // Going byte by byte is sound in UTF-8: every byte of a multi-byte character is 0x80 or above,
  // so none can be mistaken for a blank or for the punctuation replaced here.
  for (const char c : text) {
    char shown = c;
    if (c == ' ') {
      // A blank is only remembered here and written before the next visible character. Leading
      // blanks are dropped because no word stands yet, trailing ones because nothing follows: "  A
      // B " gives "A B".
      blank_pending = !words.empty();
      continue;
    }
    if (c == ':') shown = '-';
    if (c == ';') shown = ',';
    // Brackets matter only inside the code, which stands in parentheses itself; names and
    // descriptions keep theirs.
    if (in_code && c == '(') shown = '[';
    if (in_code && c == ')') shown = ']';
    if (blank_pending) words += ' ';
    blank_pending = false;
    words += shown;
  }
  return words;
}

// Joins the two cleaned texts with one blank. When either is empty the other stands alone, and
// when both are, the result is empty and the caller has to cope with it.
std::string client_words(std::string_view file_number, std::string_view ledger_name) {
  const std::string number = readable_words(file_number);
  const std::string name = readable_words(ledger_name);
  if (number.empty()) return name;
  return name.empty() ? number : number + " " + name;
}

// Columns count characters, not UTF-8 bytes.
std::size_t shown_width(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character of two or
    // three bytes counts once.
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++width;
  }
  return width;
}

// Pads the account so that the amounts end in one column. An account of 11 characters with an
// amount of 7 uses 4 + 11 + 7 = 22, so 38 blanks bring the end to column 60.
void append_posting_line(std::string& out, std::string_view account, Cents cents) {
  const std::string amount = money_text(cents);
  constexpr std::size_t kAmountEnd = 60;
  const std::size_t used = 4 + shown_width(account) + amount.size();
  // Account names may hold single blanks, as "income:flat fees" does, so at least two blanks must
  // part the name from its amount. With a long name the amount runs past column 60 instead of the
  // gap shrinking.
  const std::size_t gap = used + 2 <= kAmountEnd ? kAmountEnd - used : 2;
  out.append(4, ' ');
  out += account;
  out.append(gap, ' ');
  out += amount;
  out += '\n';
}

// The entry count, a slash and the checksum as exactly eight hexadecimal digits, highest first: 12
// entries with checksum 255 give "12/000000FF". The client lines and the closing line both use it,
// so the lines of one batch carry the same text.
std::string identity_text(BatchIdentity batch) {
  std::string text = std::to_string(batch.entry_count) + "/";
  const auto checksum = static_cast<std::uint32_t>(batch.checksum);
  for (int shift = 28; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(checksum >> shift) & 0xFU];
  return text;
}

// Hours with one decimal, or "?" when the value has no printable form, so that the comment line is
// written either way.
std::string hours_text(float hours) {
  const auto tenths = printed_units(hours, Precision::Single, 1);
  return tenths ? units_text(*tenths, 1) : "?";
}

// What every transaction of one client's block names it by, worked out once a block.
struct ClientNames {
  std::string code;        // the file number as the transaction's code
  std::string receivable;  // the client's receivable account
};

void append_comment_line(std::string& out, std::string_view comment) {
  out += "    ; ";
  out += comment;
  out += '\n';
}

// An empty code or description is left out together with its blank and parentheses, so no "()" and
// no trailing blank is written.
void append_heading_line(std::string& out, const CalendarDate& date, std::string_view code,
                         std::string_view description) {
  out += iso_date(date);
  if (!code.empty()) {
    out += " (";
    out += code;
    out += ')';
  }
  if (!description.empty()) {
    out += ' ';
    out += description;
  }
  out += '\n';
}

// The transaction of one entry, in the sheet's words and amounts, written on
// at the end of `block` (its comments come before its postings, as in every
// transaction). Gives its date and what it moves the client's receivable by.
struct WrittenTransaction {
  CalendarDate date;
  Cents receivable_moved = 0;
};

// Appends heading, comments and postings for one entry. The amounts are turned into cents first
// and each transaction's postings add up to zero; an unreadable amount leaves a comment and no
// postings, and `receivable_moved` stays 0.
WrittenTransaction append_entry_transaction(std::string& block, const ClientNames& names, const DailyEntry& entry,
                                            float markup_percent, const CalendarDate& fallback) {
  WrittenTransaction written;
  const std::optional<CalendarDate> date = entry_date(entry.day, entry.month, entry.year);
  // A day the month lacks (30 FEB) is dated on the month's last day, not the billing month's first.
  const std::optional<CalendarDate> month_end = month_end_for_day_past(entry.day, entry.month, entry.year);
  written.date = date ? *date : month_end ? *month_end : fallback;
  const std::string source = readable_words(entry.source);
  const std::string subject = readable_words(entry.subject);
  append_heading_line(block, written.date, names.code,
                      source.empty() ? subject : subject.empty() ? source : source + " " + subject);
  // This also holds for an entry dated on the month's end: the date in the heading is then not the
  // one typed, and the comment keeps what was.
  if (!date) {
    append_comment_line(block, "date as typed: day \"" + cp437_to_utf8(trimmed(entry.day)) + "\" month \"" +
                                   cp437_to_utf8(trimmed(entry.month)) + "\" year \"" +
                                   cp437_to_utf8(trimmed(entry.year)) + "\"");
  }

  const std::string& receivable = names.receivable;
  // Every posting of the entry goes through here, so `receivable_moved` is the sum of exactly the
  // cents written to the client's account. The caller's rounding check depends on that.
  const auto post = [&](std::string_view account, Cents amount) {
    append_posting_line(block, account, amount);
    if (account == receivable) written.receivable_moved += amount;
  };
  constexpr std::string_view kUnreadable = "its amount cannot be read: nothing posted";
  // The two-sided posting of a charge: the client owes the cents and the income account takes the
  // same cents with the sign turned.
  const auto charge = [&](std::string_view income, std::optional<Cents> cents) {
    if (!cents) {
      append_comment_line(block, kUnreadable);
      return;
    }
    post(receivable, *cents);
    post(income, -*cents);
  };
  // A type that is empty or longer than one character becomes "?" and ends in the default case,
  // where the comment shows it as stored.
  const char type = entry.entry_type.size() == 1 ? entry.entry_type[0] : '?';
  const auto single_cents = [](float value) { return printed_cents(value, Precision::Single); };
  switch (type) {
    case 'T':
      append_comment_line(block, "hours: " + hours_text(entry.hours));
      charge("income:time", single_cents(time_charge(entry)));
      break;
    case 'M':
      charge("income:miscellaneous", single_cents(entry.amount));
      break;
    case 'F':
      append_comment_line(block, "hours: " + hours_text(entry.hours));
      charge("income:flat fees", single_cents(entry.amount));
      break;
    case 'A':
      charge("income:mileage", single_cents(entry.amount));
      break;
    case 'N':
      append_comment_line(block, "no charge, hours: " + hours_text(entry.hours));
      break;
    case 'P': {
      // The sheet prints the cost and the cost with its mark-up; the mark-up
      // posted is their difference, so the client owes what the sheet shows.
      const std::optional<Cents> cost = single_cents(entry.amount);
      // The sum is rounded once, not the cost and the mark-up each on its own. With a cost of 1000
      // cents and a total of 1150 the postings are 1150, -1000 and -150, which add up to 0.
      const std::optional<Cents> total = single_cents(markup_in_force(markup_percent, entry.amount) + entry.amount);
      if (!cost || !total) {
        append_comment_line(block, kUnreadable);
        break;
      }
      post(receivable, *total);
      post("income:paid-out costs", -*cost);
      // Without a difference there is no mark-up line, rather than a posting of zero.
      if (*total != *cost) post("income:paid-out mark-up", *cost - *total);
      break;
    }
    case 'R': {
      const std::optional<Cents> received = single_cents(entry.amount);
      if (!received) {
        append_comment_line(block, kUnreadable);
        break;
      }
      // A receipt runs the other way from a charge: cash goes up and the receivable comes down by
      // the same cents.
      post("assets:cash", *received);
      post(receivable, -*received);
      break;
    }
    default:
      append_comment_line(block, "entry type \"" + cp437_to_utf8(entry.entry_type) +
                                     "\" is none of the seven: nothing posted");
      break;
  }
  // The empty line ends the transaction, also for a type that posted nothing.
  block += '\n';
  return written;
}

}  // namespace

std::string history_words(std::string_view stored) { return readable_words(stored); }

std::string receivable_account(std::string_view file_number, std::string_view ledger_name) {
  const std::string words = client_words(file_number, ledger_name);
  // Clients with neither a number nor a name share the account ending in "unnamed", so the account
  // name never stops at the colon.
  return std::string(kReceivableAccount) + (words.empty() ? "unnamed" : words);
}

namespace {

// Keeps the order of the entry transactions above: heading, comments, postings, empty line. The
// texts are written as they are given, without cleaning.
void append_transaction_text(std::string& text, const HistoryTransaction& transaction) {
  append_heading_line(text, transaction.date, transaction.code, transaction.description);
  for (const std::string& comment : transaction.comments) append_comment_line(text, comment);
  for (const HistoryPosting& posting : transaction.postings) append_posting_line(text, posting.account, posting.amount);
  text += '\n';
}

}  // namespace

std::string transaction_text(const HistoryTransaction& transaction) {
  std::string text;
  append_transaction_text(text, transaction);
  return text;
}

// The opening balance is rounded from its double, while the entries' amounts are rounded from
// singles, each before it is added. That is where the last cents can drift from the closing
// balance.
std::string client_history_block(const HistoryClient& client, std::span<const DailyEntry> entries,
                                 float markup_percent, const CalendarDate& fallback) {
  const std::optional<Cents> opening = printed_cents(client.opening_balance, Precision::Double);
  std::string block = std::string(kBatchMark) + identity_text(client.batch) + " client " +
                      std::to_string(client.group_no) + "/" + std::to_string(client.group_count) + " record " +
                      std::to_string(client.record_no) + " opening " + money_text(opening.value_or(0)) + ": " +
                      client_words(client.file_number, client.ledger_name) + "\n";
  // The code is cleaned with its parentheses replaced; the account name is cleaned without that,
  // so the two can show the same file number differently.
  const ClientNames names{readable_words(client.file_number, true),
                          receivable_account(client.file_number, client.ledger_name)};
  const std::string& receivable = names.receivable;
  Cents receivable_cents = opening.value_or(0);
  CalendarDate last_date = fallback;
  for (const DailyEntry& entry : entries) {
    const WrittenTransaction written = append_entry_transaction(block, names, entry, markup_percent, fallback);
    receivable_cents += written.receivable_moved;
    // Kept for the rounding transaction, which takes the date of the last entry in the given
    // order, not the latest date.
    last_date = written.date;
  }
  const std::optional<Cents> closing = printed_cents(client.closing_balance, Precision::Double);
  // Needs both balances in cents. With an opening of 10000, entries moving 5033 twice and a
  // closing of 20067, the receivable stands at 20066, so 1 is posted to it and -1 to
  // income:rounding.
  if (opening && closing && *closing != receivable_cents) {
    const Cents difference = *closing - receivable_cents;
    // Dated and coded as the last entry's transaction; a block without entries has no code.
    append_heading_line(block, last_date, entries.empty() ? std::string_view() : names.code,
                        "Rounding to the balance due");
    append_posting_line(block, receivable, difference);
    append_posting_line(block, "income:rounding", -difference);
    block += '\n';
  }
  return block;
}

// The receivable moves by `after - before` and equity by the opposite: from 5000 to 4200 cents,
// -800 and 800. The first line carries the balance before, as a client's block carries its
// opening.
std::string balance_change_block(int record_no, std::string_view file_number, std::string_view ledger_name,
                                 Cents before, Cents after, const CalendarDate& date) {
  std::string block = std::string(kChangeMark) + "record " + std::to_string(record_no) + " opening " +
                      money_text(before) + ": " + client_words(file_number, ledger_name) + "\n";
  append_heading_line(block, date, readable_words(file_number, true), kOutsideChange);
  append_posting_line(block, receivable_account(file_number, ledger_name), after - before);
  append_posting_line(block, "equity:adjustments", before - after);
  block += '\n';
  return block;
}

// Built from the same mark and identity as the client lines, with "posted" where those name the
// client.
std::string batch_end_block(BatchIdentity batch) {
  return std::string(kBatchMark) + identity_text(batch) + " posted\n\n";
}

}  // namespace lx::data
