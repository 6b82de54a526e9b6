#include "books/posting_history.h"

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

namespace lx::data {
namespace {

constexpr std::string_view kBatchMark = "; batch ";
constexpr std::string_view kReceivable = "assets:receivable:";

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A stored text made into one run of words the accounting program reads as
// a name or a description: its characters as UTF-8, blanks and control
// characters as single blanks, and the characters that would end the field
// there (":" splits an account, ";" starts a comment, ")" ends the code)
// replaced by harmless look-alikes.
std::string readable_words(std::string_view stored, bool in_code = false) {
  std::string plain(stored);
  for (char& c : plain) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  const std::string text = cp437_to_utf8(plain);
  std::string words;
  bool blank_pending = false;
  for (const char c : text) {
    char shown = c;
    if (c == ' ') {
      blank_pending = !words.empty();
      continue;
    }
    if (c == ':') shown = '-';
    if (c == ';') shown = ',';
    if (in_code && c == '(') shown = '[';
    if (in_code && c == ')') shown = ']';
    if (blank_pending) words += ' ';
    blank_pending = false;
    words += shown;
  }
  return words;
}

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
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++width;
  }
  return width;
}

void append_posting_line(std::string& out, std::string_view account, Cents cents) {
  const std::string amount = money_text(cents);
  constexpr std::size_t kAmountEnd = 60;
  const std::size_t used = 4 + shown_width(account) + amount.size();
  const std::size_t gap = used + 2 <= kAmountEnd ? kAmountEnd - used : 2;
  out.append(4, ' ');
  out += account;
  out.append(gap, ' ');
  out += amount;
  out += '\n';
}

std::string identity_text(BatchIdentity batch) {
  std::string text = std::to_string(batch.entry_count) + "/";
  const auto checksum = static_cast<std::uint32_t>(batch.checksum);
  for (int shift = 28; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(checksum >> shift) & 0xFU];
  return text;
}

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

WrittenTransaction append_entry_transaction(std::string& block, const ClientNames& names, const DailyEntry& entry,
                                            float markup_percent, const CalendarDate& fallback) {
  WrittenTransaction written;
  const std::optional<CalendarDate> date = entry_date(entry.day, entry.month, entry.year);
  written.date = date ? *date : fallback;
  const std::string source = readable_words(entry.source);
  const std::string subject = readable_words(entry.subject);
  append_heading_line(block, written.date, names.code,
                      source.empty() ? subject : subject.empty() ? source : source + " " + subject);
  if (!date) {
    append_comment_line(block, "date as typed: day \"" + cp437_to_utf8(trimmed(entry.day)) + "\" month \"" +
                                   cp437_to_utf8(trimmed(entry.month)) + "\" year \"" +
                                   cp437_to_utf8(trimmed(entry.year)) + "\"");
  }

  const std::string& receivable = names.receivable;
  const auto post = [&](std::string_view account, Cents amount) {
    append_posting_line(block, account, amount);
    if (account == receivable) written.receivable_moved += amount;
  };
  constexpr std::string_view kUnreadable = "its amount cannot be read: nothing posted";
  const auto charge = [&](std::string_view income, std::optional<Cents> cents) {
    if (!cents) {
      append_comment_line(block, kUnreadable);
      return;
    }
    post(receivable, *cents);
    post(income, -*cents);
  };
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
      const std::optional<Cents> total = single_cents(markup_in_force(markup_percent, entry.amount) + entry.amount);
      if (!cost || !total) {
        append_comment_line(block, kUnreadable);
        break;
      }
      post(receivable, *total);
      post("income:paid-out costs", -*cost);
      if (*total != *cost) post("income:paid-out mark-up", *cost - *total);
      break;
    }
    case 'R': {
      const std::optional<Cents> received = single_cents(entry.amount);
      if (!received) {
        append_comment_line(block, kUnreadable);
        break;
      }
      post("assets:cash", *received);
      post(receivable, -*received);
      break;
    }
    default:
      append_comment_line(block, "entry type \"" + cp437_to_utf8(entry.entry_type) +
                                     "\" is none of the seven: nothing posted");
      break;
  }
  block += '\n';
  return written;
}

// --- reading ---

struct ParsedBatchLine {
  bool closing = false;
  HistoryClientStart start;
};

std::optional<BatchIdentity> parse_identity(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash == 0 || text.size() - slash - 1 != 8) return std::nullopt;
  BatchIdentity identity;
  for (const char c : text.substr(0, slash)) {
    if (!is_digit(c)) return std::nullopt;
    identity.entry_count = identity.entry_count * 10 + (c - '0');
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
  const std::size_t end = text.find(' ');
  const std::string_view word = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return word;
}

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
  parsed.start.client = std::string(rest);
  return parsed;
}

// The readable part of a line for a message: its bytes as they would show.
std::string quoted_line(std::string_view line) {
  constexpr std::size_t kShown = 40;
  std::string shown;
  for (const char c : line.substr(0, kShown)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return "\"" + shown + (line.size() > kShown ? "...\"" : "\"");
}

class HistoryParser {
 public:
  explicit HistoryParser(HistoryReading& reading) : reading_(reading) {}

  void line(std::size_t number, std::string_view text) {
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
    finish();
    if (text.starts_with(kBatchMark)) {
      batch_line(number, text);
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
    if (damaged_) return;
    Cents sum = 0;
    for (const HistoryPosting& posting : current_.postings) sum += posting.amount;
    if (sum != 0) {
      problem(current_.line, "the transaction of " + iso_date(current_.date) + " does not balance (off by " +
                                 money_text(sum) + ")");
      return;
    }
    reading_.transactions.push_back(std::move(current_));
  }

 private:
  void problem(std::size_t number, std::string text) { reading_.problems.push_back({number, std::move(text)}); }

  void batch_line(std::size_t number, std::string_view text) {
    const std::optional<ParsedBatchLine> parsed = parse_batch_line(text);
    if (!parsed) {
      problem(number, "a batch line that cannot be read: " + quoted_line(text));
      record_no_ = 0;
      return;
    }
    if (parsed->closing) {
      record_no_ = 0;
      reading_.batch_ends.push_back({number, parsed->start.batch});
      return;
    }
    record_no_ = parsed->start.record_no;
    HistoryClientStart start = parsed->start;
    start.line = number;
    reading_.client_starts.push_back(std::move(start));
  }

  void transaction_header(std::size_t number, std::string_view text) {
    const std::optional<CalendarDate> date = parse_iso_date(text.substr(0, 10));
    if (!date || (text.size() > 10 && text[10] != ' ')) {
      problem(number, "a date that cannot be read: " + quoted_line(text));
      // Its postings belong to no transaction that can be read.
      open_ = true;
      damaged_ = true;
      return;
    }
    current_ = HistoryTransaction{};
    current_.line = number;
    current_.date = *date;
    current_.record_no = record_no_;
    std::string_view rest = text.size() > 11 ? text.substr(11) : std::string_view();
    if (rest.starts_with('(')) {
      const std::size_t close = rest.find(')');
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
    if (body.front() == ';') {
      std::string_view comment = body.substr(1);
      if (comment.starts_with(' ')) comment.remove_prefix(1);
      current_.comments.emplace_back(comment);
      return;
    }
    std::size_t split = body.find("  ");
    const std::size_t tab = body.find('\t');
    if (tab < split) split = tab;
    if (split == std::string_view::npos) {
      problem(number, "a posting without an amount: " + quoted_line(body));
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

  HistoryReading& reading_;
  HistoryTransaction current_;
  bool open_ = false;
  bool damaged_ = false;
  int record_no_ = 0;
};

// From the start of the last line of `text` that is a "; batch" line to the
// end; empty when there is none. `begins_a_line`: the text's first byte
// starts a line (it is the start of the file or follows a line end).
std::string_view from_last_batch_line(std::string_view text, bool begins_a_line) {
  for (std::size_t end = text.size(); end > 0;) {
    const void* found = ::memrchr(text.data(), '\n', end);
    if (found == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (text.substr(at + 1).starts_with(kBatchMark)) return text.substr(at + 1);
    end = at;
  }
  return begins_a_line && text.starts_with(kBatchMark) ? text : std::string_view();
}

// From the start of the last "; batch" line to the end, when it lies in the
// last `longest` bytes (a tail any longer cannot be the start of a block of
// that length); empty otherwise.
std::string history_tail(int descriptor, const std::filesystem::path& path, std::uint64_t size,
                         std::uint64_t longest) {
  // One byte more, for the end of the line before it.
  const std::uint64_t length = std::min(size, longest + 1);
  std::string bytes(length, '\0');
  std::size_t got = 0;
  while (got < length) {
    const ssize_t n = ::pread(descriptor, bytes.data() + got, length - got, static_cast<off_t>(size - length + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw_file_error("Cannot read the posting history", path, errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return std::string(from_last_batch_line(bytes, length == size));
}

}  // namespace

std::filesystem::path posting_history_path(const std::filesystem::path& data_directory) {
  return data_file_path(data_directory, kPostingHistoryName);
}

std::string history_words(std::string_view stored) { return readable_words(stored); }

std::string receivable_account(std::string_view file_number, std::string_view ledger_name) {
  const std::string words = client_words(file_number, ledger_name);
  return std::string(kReceivable) + (words.empty() ? "unnamed" : words);
}

std::string history_problem_line(const HistoryProblem& problem) {
  std::string line(kPostingHistoryName);
  if (problem.line != 0) line += " line " + std::to_string(problem.line);
  return line + ": " + problem.problem;
}

namespace {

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

std::string client_history_block(const HistoryClient& client, std::span<const DailyEntry> entries,
                                 float markup_percent, const CalendarDate& fallback) {
  const std::optional<Cents> opening = printed_cents(client.opening_balance, Precision::Double);
  std::string block = std::string(kBatchMark) + identity_text(client.batch) + " client " +
                      std::to_string(client.group_no) + "/" + std::to_string(client.group_count) + " record " +
                      std::to_string(client.record_no) + " opening " + money_text(opening.value_or(0)) + ": " +
                      client_words(client.file_number, client.ledger_name) + "\n";
  const ClientNames names{readable_words(client.file_number, true),
                          receivable_account(client.file_number, client.ledger_name)};
  const std::string& receivable = names.receivable;
  Cents receivable_cents = opening.value_or(0);
  CalendarDate last_date = fallback;
  for (const DailyEntry& entry : entries) {
    const WrittenTransaction written = append_entry_transaction(block, names, entry, markup_percent, fallback);
    receivable_cents += written.receivable_moved;
    last_date = written.date;
  }
  const std::optional<Cents> closing = printed_cents(client.closing_balance, Precision::Double);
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

std::string batch_end_block(BatchIdentity batch) {
  return std::string(kBatchMark) + identity_text(batch) + " posted\n\n";
}

void append_history_block(const std::filesystem::path& data_directory, std::string_view block) {
  PostingHistoryWriter(data_directory).append(block);
}

PostingHistoryWriter::PostingHistoryWriter(std::filesystem::path data_directory)
    : data_directory_(std::move(data_directory)) {}

PostingHistoryWriter::~PostingHistoryWriter() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void PostingHistoryWriter::open() {
  path_ = posting_history_path(data_directory_);
  std::error_code unknown;
  created_ = !std::filesystem::exists(path_, unknown);
  descriptor_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor_ < 0) throw_file_error("Cannot open the posting history", path_, errno);
}

void PostingHistoryWriter::append(std::string_view block) {
  if (descriptor_ < 0) open();
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) throw_file_error("Cannot read the posting history", path_, errno);
  if (!S_ISREG(status.st_mode)) {
    throw RuntimeError("The posting history " + path_.string() + " is not an ordinary file");
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);

  // The history this writer left it ends with its last block: what the
  // disk would give back is known without reading it.
  const bool known_end = size > 0 && length_written_ == size && last_block_.starts_with(kBatchMark);
  std::string_view missing = block;
  std::string after_a_cut_line;
  if (size > 0) {
    std::string tail_read;
    if (!known_end) tail_read = history_tail(descriptor_, path_, size, block.size());
    const std::string_view tail = known_end ? from_last_batch_line(last_block_, true) : std::string_view(tail_read);
    if (!tail.empty() && block.starts_with(tail)) {
      missing = block.substr(tail.size());
    } else {
      char last = '\n';
      if (known_end) {
        last = last_block_.back();
      } else if (::pread(descriptor_, &last, 1, static_cast<off_t>(size - 1)) != 1) {
        throw_file_error("Cannot read the posting history", path_, errno);
      }
      // A last line cut short or edited without its end: the block starts on a line of its own.
      if (last != '\n') {
        after_a_cut_line = "\n" + std::string(block);
        missing = after_a_cut_line;
      }
    }
  }
  // Unknown until the write is whole and on the disk: a failed one leaves the tail to be read again.
  length_written_.reset();
  try {
    write_all(descriptor_, missing, "Cannot write the posting history", path_);
  } catch (const RuntimeError&) {
    // A block the disk took only part of (full, or the file-size limit) is
    // taken back: the history ends with whole lines, as before this append.
    if (::ftruncate(descriptor_, static_cast<off_t>(size)) == 0) ::fsync(descriptor_);
    throw;
  }
  while (::fsync(descriptor_) != 0) {
    if (errno != EINTR) throw_file_error("Cannot write the posting history", path_, errno);
  }
  if (created_) {
    try_sync_folder(data_directory_);
    created_ = false;
  }
  length_written_ = size + missing.size();
  // The history now ends with the whole block, whatever part of it this write added.
  last_block_.assign(block);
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
      parser.line(number, std::string_view(bytes).substr(start));
      break;
    }
    parser.line(number, std::string_view(bytes).substr(start, end - start));
    start = end + 1;
  }
  parser.finish();
  return reading;
}

}  // namespace lx::data
