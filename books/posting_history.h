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

#include <filesystem>
#include <string_view>

namespace lx::data {

inline constexpr std::string_view kPostingHistoryName = "LXHIST.journal";
std::filesystem::path posting_history_path(const std::filesystem::path& data_directory);

// What begins every "; batch" line: a client's block or a batch's closing line.
inline constexpr std::string_view kBatchMark = "; batch ";
// A balance due changed outside the posting, recorded the day it was changed.
inline constexpr std::string_view kChangeMark = "; change ";

}  // namespace lx::data

// The history's three jobs, each in a file of its own.
#include "books/history_appending.h"
#include "books/history_reading.h"
#include "books/history_writing.h"
