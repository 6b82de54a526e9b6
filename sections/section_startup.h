#pragma once
// The start of every section program: resolve the data location, take the
// office's lock, open the data files the program needs, read and check the
// counters and the file lengths. When something is wrong, or another program
// holds the files, the operator is told in the suite's red notice and the main
// menu is started; nothing has been written.

#include <string>
#include <string_view>

#include "safekeeping/section_files.h"

namespace lx {

class Host;

// What a program does with a client file shorter than `ledger_count` records.
enum class ShortLedgerFile {
  BackToMenu,  // the program cannot work on missing records
  GoOn,        // the records past the end read empty; the program goes on after the notice
};

struct SectionStartup {
  data::SectionNeeds needs;
  // What follows from a damaged counter or file, in the program's own words
  // ("Nothing has been changed in the rates file.").
  std::string_view unusable_advice;
  // A `ledger_count` below 0 (-1 is allowed in the counter record) is refused:
  // every program that numbers client records from it would reach record 0.
  bool refuse_negative_ledger_count = true;
  ShortLedgerFile short_ledger_file = ShortLedgerFile::BackToMenu;
  // Shown with a short client file when the program goes on.
  std::string_view short_file_advice;
  // Refused while a posting stopped part-way waits to be finished (its
  // LXPOST.JNL is there): the rerun writes the clients' records as that
  // posting made them and posts the batch as it stood, so an entry, a client
  // or a rate changed in between would be lost or would change the batch.
  bool refuse_while_posting_unfinished = false;
};

inline constexpr std::string_view kPostingNotFinishedTitle = " Posting Not Finished ";
inline constexpr std::string_view kRestoreNotFinishedTitle = " Restore Not Finished ";

inline constexpr std::string_view kCountsDamagedTitle = " Client Count Damaged ";
inline constexpr std::string_view kNoDataFilesTitle = " No Data Files ";

inline constexpr std::string_view kFileRefusedTitle = " Cannot Write ";
inline constexpr std::string_view kFileRefusedAdvice = "Nothing has been changed.";

inline constexpr std::string_view kFilesInUseTitle = " Files in Use ";
inline constexpr std::string_view kFilesInUseAdvice = "Nothing has been changed. Try again once it has ended.";
// What the operator of a program kept out reads: which program holds the
// files, for whom, on which computer and since when.
std::string files_in_use_problem(const data::OfficeHolder& holder);

// What the programs that only read the client file (the summaries and the
// listings) need: the client file and the rates, no batch; a short client file
// lists its missing records empty, with a balance of 0.
SectionStartup ledger_reader_startup(std::string_view unusable_advice);

// The program's open files, or (never returning) the notice and the main menu.
data::SectionFiles start_section(Host& host, const SectionStartup& startup);

}  // namespace lx
