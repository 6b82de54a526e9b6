#pragma once
// The posting history, "LXHIST.journal" beside the data files: every posted
// entry as a plain-text double-entry transaction that an accounting program
// reads without change, so the office keeps its books after the batch
// records are reused. The posting appends one block per client, flushed to
// the disk before that client's recovery journal record, and a closing line
// per batch before the count -1:
//
//   ; batch 4/1A2B3C4D client 1/3 record 2 opening $0.00: 0005 BOLT
//   1989-12-04 (0005) DT Work
//       assets:receivable:0005 BOLT    $40.00
//       income:miscellaneous          $-40.00
//
//   ; batch 4/1A2B3C4D posted
//
// The "; batch" lines are comments to the accounting program; they let a
// resumed posting see what a stopped one already appended, so each block is
// in the history exactly once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/batch_identity.h"
#include "records/calendar_date.h"
#include "records/daily_entry.h"
#include "records/entry_value.h"
#include "records/money.h"

namespace lx::data {

inline constexpr std::string_view kPostingHistoryName = "LXHIST.journal";
std::filesystem::path posting_history_path(const std::filesystem::path& data_directory);

// A stored text as the history writes it: UTF-8, control characters and runs
// of blanks as single blanks, and ":", ";" made "-" and "," so that it never
// ends an account name or starts a comment.
std::string history_words(std::string_view stored);

// The client's receivable: "assets:receivable:" with the file number and the
// name (stored texts), made into one account name the accounting program reads.
std::string receivable_account(std::string_view file_number, std::string_view ledger_name);

// --- what the posting appends ---

// One client of a batch as it is posted.
struct HistoryClient {
  BatchIdentity batch;
  int group_no = 0;     // 1, 2, ... in posting order
  int group_count = 0;  // the batch's clients
  int record_no = 0;    // its ledger record
  std::string file_number;  // as stored in the ledger record
  std::string ledger_name;  // as stored
  double opening_balance = 0;  // the balance due the sheet's opening line prints
  double closing_balance = 0;  // the balance due the posting writes into the ledger record
};

// The client's block: its "; batch" line and one transaction per entry, in
// the order the sheet prints them, then, where the sheet's amounts rounded
// to the cent do not add up to the new balance due to the cent (the sheet
// adds unrounded), a rounding transaction of the difference, so that the
// receivable always ends at the balance due the ledger record holds. `fallback` dates an entry whose day,
// month and year are no real date (its texts are kept in a comment).
std::string client_history_block(const HistoryClient& client, std::span<const DailyEntry> entries,
                                 float markup_percent, const CalendarDate& fallback);
// The line that closes a batch once every client is appended.
std::string batch_end_block(BatchIdentity batch);

// Appends a block that begins with a "; batch" line and waits until it is on
// the disk. When the history already ends with that block, or with the start
// of it (a stopped posting's append), only what is missing is written; a
// history whose last line was cut or edited gets the block after a clean
// line. Failures throw lx::RuntimeError naming the file.
void append_history_block(const std::filesystem::path& data_directory, std::string_view block);

// The same appends for one run, the history kept open between them: after
// the first, a history still the length this writer left it ends with its
// own last block, and is not read back again.
class PostingHistoryWriter {
 public:
  explicit PostingHistoryWriter(std::filesystem::path data_directory);
  ~PostingHistoryWriter();
  PostingHistoryWriter(const PostingHistoryWriter&) = delete;
  PostingHistoryWriter& operator=(const PostingHistoryWriter&) = delete;

  void append(std::string_view block);

 private:
  void open();

  std::filesystem::path data_directory_;
  std::filesystem::path path_;
  int descriptor_ = -1;
  bool created_ = false;
  std::optional<std::uint64_t> length_written_;  // the history's length after this writer's last append
  std::string last_block_;                       // the block the history ends with then
};

// --- reading it back (the file tool) ---

struct HistoryPosting {
  std::string account;  // UTF-8
  Cents amount = 0;
};

struct HistoryTransaction {
  std::size_t line = 0;  // of its first line, from 1
  CalendarDate date;
  std::string code;         // the file number in the brackets; may be empty
  std::string description;  // source and subject
  std::vector<std::string> comments;  // its indented comment lines, without the "; "
  std::vector<HistoryPosting> postings;
  int record_no = 0;  // the ledger record of the client block it is in; 0 outside one
};

struct HistoryClientStart {
  std::size_t line = 0;
  BatchIdentity batch;
  int group_no = 0;
  int group_count = 0;
  int record_no = 0;
  Cents opening = 0;
  std::string client;  // the file number and name, as the line shows them
};

// A batch's closing line: every client of it was posted.
struct HistoryBatchEnd {
  std::size_t line = 0;
  BatchIdentity batch;
};

struct HistoryProblem {
  std::size_t line = 0;  // 0: the file as a whole
  std::string problem;   // UTF-8, for the operator
};

struct HistoryReading {
  bool present = false;
  std::vector<HistoryTransaction> transactions;  // the readable ones, in file order
  std::vector<HistoryClientStart> client_starts;
  std::vector<HistoryBatchEnd> batch_ends;  // in file order
  std::vector<HistoryProblem> problems;
};

// Reads the history; a missing one is not present and has no problem.
HistoryReading read_posting_history(const std::filesystem::path& data_directory);
// "LXHIST.journal line 12: a date that cannot be read: ..."
std::string history_problem_line(const HistoryProblem& problem);

// One transaction as the history writes it, followed by an empty line.
std::string transaction_text(const HistoryTransaction& transaction);

}  // namespace lx::data
