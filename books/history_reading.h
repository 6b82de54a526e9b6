#pragma once
// Reading the posting history back (books/posting_history.h): its
// transactions, its "; batch" lines and what cannot be read, line by line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "records/batch_identity.h"
#include "records/calendar_date.h"
#include "records/money.h"

namespace lx::data {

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

}  // namespace lx::data
