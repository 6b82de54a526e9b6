/*
 * Turns the text of the posting history into a HistoryReading, going through it once from top to
 * bottom. read_posting_history cuts the file into numbered lines and hands them in order to
 * HistoryParser, which remembers the client block and the transaction it is in. A batch or change
 * line sets the client for the transactions below it, a dated line opens a transaction, and
 * indented lines add to it. A transaction is stored only once finish() has found it undamaged,
 * balanced and under the right client. What cannot be read becomes a problem with its line number,
 * and reading goes on.
 */
#include "books/history_reading.h"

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
#include "books/history_writing.h"
#include "books/posting_history.h"
#include "records/field_codec.h"

namespace lx::data {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct ParsedBatchLine {
  bool closing = false;
  HistoryClientStart start;
};

// Takes a decimal entry count, a slash and exactly eight hexadecimal digits in capitals:
// "12/0000ABCD" gives count 12 and checksum 0xABCD. Small letters, a missing count or a checksum
// of another length give none.
std::optional<BatchIdentity> parse_identity(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash == 0 || text.size() - slash - 1 != 8) return std::nullopt;
  BatchIdentity identity;
  for (const char c : text.substr(0, slash)) {
    if (!is_digit(c)) return std::nullopt;
    identity.entry_count = identity.entry_count * 10 + (c - '0');
    // Tested after each digit, so the count is at most 1000000 when it is next multiplied by ten
    // and cannot grow past 10000009, however many digits the text has.
    if (identity.entry_count > 1000000) return std::nullopt;
  }
  for (const char c : text.substr(slash + 1)) {
    const int digit = is_digit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    identity.checksum = (identity.checksum << 4) | static_cast<std::uint32_t>(digit);
  }
  return identity;
}

std::optional<int> parse_count(std::string_view text) {
  // Seven digits give at most 9999999, which fits an int, so the loop needs no overflow test.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Splits off the next blank-separated word.
std::string_view next_word(std::string_view& text) {
  // Once the text is used up, each further call gives an empty word, so callers can take several
  // words in a row and check them afterwards. Two blanks together also give an empty word.
  const std::size_t end = text.find(' ');
  const std::string_view word = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return word;
}

// The line must begin with kBatchMark, which line() has tested. After the identity comes either
// "posted" alone, closing the batch, or a client's start such as "client 2/5 record 3 opening
// $255.55: 0031 Cole".
std::optional<ParsedBatchLine> parse_batch_line(std::string_view line) {
  std::string_view rest = line.substr(kBatchMark.size());
  const std::optional<BatchIdentity> identity = parse_identity(next_word(rest));
  if (!identity) return std::nullopt;
  ParsedBatchLine parsed;
  parsed.start.batch = *identity;
  if (rest == "posted") {
    parsed.closing = true;
    return parsed;
  }
  if (next_word(rest) != "client") return std::nullopt;
  const std::string_view groups = next_word(rest);
  const std::size_t slash = groups.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto group_no = parse_count(groups.substr(0, slash));
  const auto group_count = parse_count(groups.substr(slash + 1));
  if (next_word(rest) != "record") return std::nullopt;
  const auto record_no = parse_count(next_word(rest));
  if (next_word(rest) != "opening") return std::nullopt;
  std::string_view opening = next_word(rest);
  if (opening.empty() || opening.back() != ':') return std::nullopt;
  opening.remove_suffix(1);
  const auto opening_cents = money_value(opening);
  if (!group_no || !group_count || !record_no || !opening_cents) return std::nullopt;
  parsed.start.group_no = *group_no;
  parsed.start.group_count = *group_count;
  parsed.start.record_no = *record_no;
  parsed.start.opening = *opening_cents;
  // The client is whatever follows the opening's colon and blank, taken whole because a name may
  // hold blanks itself.
  parsed.start.client = std::string(rest);
  return parsed;
}

// The readable part of a line for a message: its bytes as they would show.
std::string quoted_line(std::string_view line) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
  // letters would show as question marks.
  for (const char c : line.substr(0, kShown)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return "\"" + shown + (line.size() > kShown ? "...\"" : "\"");
}

class HistoryParser {
 public:
  explicit HistoryParser(HistoryReading& reading) : reading_(reading) {}

  void line(std::size_t number, std::string_view text) {
    // Lines ending in CR LF arrive with the CR still on them; left there, it would become part of
    // a client's name or spoil a closing "posted".
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (trimmed(text).empty()) {
      finish();
      return;
    }
    const char first = text.front();
    if (first == ' ' || first == '\t') {
      indented(number, text);
      return;
    }
    // A line starting in the first column ends the open transaction. This must come before
    // batch_line or change_line replaces the client, because finish() checks the transaction
    // against the client it was written under.
    finish();
    if (text.starts_with(kBatchMark)) {
      batch_line(number, text);
    } else if (text.starts_with(kChangeMark)) {
      change_line(number, text);
    } else if (first == ';' || first == '#' || first == '*') {
      // a comment of the office's own
    } else if (is_digit(first)) {
      transaction_header(number, text);
    } else {
      problem(number, "cannot be read: " + quoted_line(text));
    }
  }

  void finish() {
    if (!open_) return;
    open_ = false;
    // What damaged it has already been reported, and a sum over the postings that could be read
    // would only add a misleading second message.
    if (damaged_) return;
    Cents sum = 0;
    for (const HistoryPosting& posting : current_.postings) sum += posting.amount;
    if (sum != 0) {
      problem(current_.line, "the transaction of " + iso_date(current_.date) + " does not balance (off by " +
                                 money_text(sum) + ")");
      return;
    }
    if (const auto misplaced = misplaced_transaction()) {
      problem(current_.line, *misplaced);
      return;
    }
    // Moving leaves current_ without dependable contents; transaction_header gives it a fresh
    // value before the next readable transaction.
    reading_.transactions.push_back(std::move(current_));
  }

 private:
  void problem(std::size_t number, std::string text) { reading_.problems.push_back({number, std::move(text)}); }

  void batch_line(std::size_t number, std::string_view text) {
    const std::optional<ParsedBatchLine> parsed = parse_batch_line(text);
    if (!parsed) {
      problem(number, "a batch line that cannot be read: " + quoted_line(text));
      // Forgetting the client makes the transactions below be reported as nobody's, instead of
      // being counted for the client of the block before.
      record_no_ = 0;
      return;
    }
    if (parsed->closing) {
      record_no_ = 0;
      reading_.batch_ends.push_back({number, parsed->start.batch});
      return;
    }
    record_no_ = parsed->start.record_no;
    client_ = parsed->start.client;
    client_line_ = number;
    HistoryClientStart start = parsed->start;
    start.line = number;
    reading_.client_starts.push_back(std::move(start));
  }

  // "; change record 3 opening $255.55: 0031 Cole": the block of a balance
  // changed outside the posting, the client's as a batch line's is.
  void change_line(std::size_t number, std::string_view text) {
    std::string_view rest = text.substr(kChangeMark.size());
    const bool record_word = next_word(rest) == "record";
    const auto record_no = parse_count(next_word(rest));
    const bool opening_word = next_word(rest) == "opening";
    std::string_view opening = next_word(rest);
    const bool colon = !opening.empty() && opening.back() == ':';
    if (colon) opening.remove_suffix(1);
    const auto opening_cents = money_value(opening);
    if (!record_word || !record_no || !opening_word || !colon || !opening_cents) {
      problem(number, "a change line that cannot be read: " + quoted_line(text));
      record_no_ = 0;
      return;
    }
    // A change line names no batch, so the batch identity and the group numbers keep their
    // defaults; only the line, record, opening and client are filled in.
    HistoryClientStart start;
    start.line = number;
    start.record_no = *record_no;
    start.opening = *opening_cents;
    start.client = std::string(rest);
    record_no_ = start.record_no;
    client_ = start.client;
    client_line_ = number;
    reading_.client_starts.push_back(std::move(start));
  }

  void transaction_header(std::size_t number, std::string_view text) {
    const std::optional<CalendarDate> date = parse_iso_date(text.substr(0, 10));
    if (!date || (text.size() > 10 && text[10] != ' ')) {
      problem(number, "a date that cannot be read: " + quoted_line(text));
      // Its postings belong to no transaction that can be read.
      open_ = true;
      // Open and damaged together let the indented lines below be taken without each being
      // reported as outside a transaction. They go into a stale current_, which finish() drops
      // unread.
      damaged_ = true;
      return;
    }
    current_ = HistoryTransaction{};
    current_.line = number;
    current_.date = *date;
    current_.record_no = record_no_;
    // A header may be the date alone; at ten characters it has no position 11, and substr would
    // throw.
    std::string_view rest = text.size() > 11 ? text.substr(11) : std::string_view();
    if (rest.starts_with('(')) {
      const std::size_t close = rest.find(')');
      // An opening bracket that is never closed is no code: the text stays whole in the
      // description.
      if (close != std::string_view::npos) {
        current_.code = std::string(rest.substr(1, close - 1));
        rest = rest.substr(close + 1);
        if (rest.starts_with(' ')) rest.remove_prefix(1);
      }
    }
    current_.description = std::string(rest);
    open_ = true;
    damaged_ = false;
  }

  void indented(std::size_t number, std::string_view text) {
    const std::string_view body = trimmed(text);
    if (!open_) {
      problem(number, "an indented line outside a transaction: " + quoted_line(body));
      return;
    }
    // line() has already dealt with blank lines, so the body has a first character to look at.
    if (body.front() == ';') {
      std::string_view comment = body.substr(1);
      if (comment.starts_with(' ')) comment.remove_prefix(1);
      current_.comments.emplace_back(comment);
      return;
    }
    // Account names may hold single blanks, so the amount starts after two blanks or a tab,
    // whichever comes first: "0031 Cole  $255.55" splits into "0031 Cole" and 25555 cents. A
    // search that finds nothing gives npos, the largest value, so the other one wins.
    std::size_t split = body.find("  ");
    const std::size_t tab = body.find('\t');
    if (tab < split) split = tab;
    if (split == std::string_view::npos) {
      problem(number, "a posting without an amount: " + quoted_line(body));
      // The transaction stays open, so problems in its later lines are still reported, but it will
      // not be stored with a posting missing.
      damaged_ = true;
      return;
    }
    const std::optional<Cents> amount = money_value(trimmed(body.substr(split)));
    if (!amount) {
      problem(number, "an amount that cannot be read: " + quoted_line(body));
      damaged_ = true;
      return;
    }
    current_.postings.push_back({std::string(body.substr(0, split)), *amount});
  }

  // The "; batch" line before a transaction says whose it is; a transaction
  // without one, or charging another client's receivable, would be read as
  // the wrong client's (a batch line removed, or the history rewritten
  // without its comments), so it is named instead.
  std::optional<std::string> misplaced_transaction() const {
    if (current_.record_no == 0) {
      return "the transaction of " + iso_date(current_.date) +
             " follows no client's \"; batch\" line (removed, or the history rewritten without its comments), so "
             "whose it is cannot be told";
    }
    // The account must match the block's client to the letter. Postings to other accounts are not
    // compared, so a transaction that touches no receivable passes.
    const std::string receivable = std::string(kReceivableAccount) + (client_.empty() ? "unnamed" : client_);
    for (const HistoryPosting& posting : current_.postings) {
      if (posting.account.starts_with(kReceivableAccount) && posting.account != receivable) {
        return "the transaction of " + iso_date(current_.date) + " charges " + posting.account +
               ", but follows the \"; batch\" line of line " + std::to_string(client_line_) + " for " + client_ +
               " (a batch line removed or changed)";
      }
    }
    return std::nullopt;
  }

  HistoryReading& reading_;
  HistoryTransaction current_;
  std::string client_;  // of the client block the lines are in
  std::size_t client_line_ = 0;
  bool open_ = false;
  bool damaged_ = false;
  // Zero while no client block is in force: at the start, after a closing line, and after a batch
  // or change line that cannot be read.
  int record_no_ = 0;
};

}  // namespace

std::string history_problem_line(const HistoryProblem& problem) {
  std::string line(kPostingHistoryName);
  if (problem.line != 0) line += " line " + std::to_string(problem.line);
  return line + ": " + problem.problem;
}

HistoryReading read_posting_history(const std::filesystem::path& data_directory) {
  HistoryReading reading;
  const std::filesystem::path path = posting_history_path(data_directory);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return reading;
  reading.present = true;
  // Anything but an ordinary file there (a pipe) could hang a plain read.
  if (!std::filesystem::is_regular_file(path, error)) {
    reading.problems.push_back({0, "is not an ordinary file"});
    return reading;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reading.problems.push_back({0, "cannot be read"});
    return reading;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  HistoryParser parser(reading);
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    ++number;
    if (end == std::string::npos) {
      reading.problems.push_back({number, "the last line is cut short (it has no end of line)"});
      // The cut line is still parsed after being reported, so a last transaction that is complete
      // but for its line end is kept if it balances.
      parser.line(number, std::string_view(bytes).substr(start));
      break;
    }
    parser.line(number, std::string_view(bytes).substr(start, end - start));
    start = end + 1;
  }
  // No further line comes to close the last transaction; without this call it would be neither
  // checked nor stored.
  parser.finish();
  return reading;
}

}  // namespace lx::data
