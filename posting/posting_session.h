#pragma once
// The run state of the posting and its steps. Each step paints its screens,
// asks its questions and names the step that follows; the program is the
// loop over them, so posting a long batch never nests calls.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "books/posting_history.h"
#include "screens/section_screens.h"
#include "records/client_ledger.h"
#include "records/daily_entry.h"
#include "safekeeping/posting_journal.h"
#include "records/rate_record.h"
#include "posting/batch_tables.h"
#include "posting/ledger_sheet.h"
#include "posting/program.h"
#include "sections/audit_copy.h"

namespace lx {
class Host;
}

namespace lx::posting {

enum class Step {
  Journal,          // a journal left by a stopped posting: finish it, or report it
  UnstoredEntries,  // an entry printed but never stored keeps the batch from being posted
  FirstWarning,     // "NEVER RUN THIS SECTION TWICE": Cancel goes back to the menu
  PostedBatch,      // a batch already posted is turned away
  PrinterScreen,    // the compressed-font note, then any key
  LoadLedgers,      // the ledger index, read and sorted by numeric file value
  LoadEntries,      // the batch read, sorted by file number and day, grouped
  CheckClients,     // every group has its ledger record, or nothing is posted
  PostClient,       // one client's sheet printed and its ledger record written
  EndOfRun,         // the final warning and the count -1
  End,
};

struct PostingSession {
  PostingSession(Host& running_host, data::RatesFile& rates_file, data::LedgerFile& ledger_file,
                 data::EntryFile& entries_file, std::filesystem::path directory, int ledgers, int entries,
                 const WriteWatch& watch)
      : host(running_host),
        rates(rates_file),
        ledger(ledger_file),
        entry_file(entries_file),
        data_directory(std::move(directory)),
        ledger_count(ledgers),
        entry_count(entries),
        write_watch(watch) {}

  Host& host;
  data::RatesFile& rates;
  data::LedgerFile& ledger;
  data::EntryFile& entry_file;
  std::filesystem::path data_directory;
  int ledger_count;
  int entry_count;  // -1 after a posting
  const WriteWatch& write_watch;

  RatesInForce rates_in_force;
  std::vector<LedgerRow> ledger_index;  // sorted by file value
  std::vector<EntryRow> entry_index;    // in posting order, grouped
  std::vector<ClientGroup> groups;      // one per client, in posting order
  data::BatchIdentity batch;
  // The entry file's first `count` records, read from the disk once for the
  // run (again only when a later call asks for more).
  std::span<const std::uint8_t> entry_records(int count);
  // The entries of a client group, decoded from the records read, in
  // posting order, valid until the next call: the figures checked and the
  // sheets printed are those of the records the batch's identity was taken
  // from. Only one client's are held at a time, so the run's memory does
  // not grow with the batch.
  std::span<const data::DailyEntry> entries_of(const ClientGroup& group);

  // The journal of this run, open from the first client posted on.
  std::optional<data::PostingJournal> journal;
  // The posting history, open from the first client's block on.
  std::optional<data::PostingHistoryWriter> history;
  // A stopped posting of this batch being finished: the clients it posted,
  // in order, and the length of its sound records.
  std::vector<data::JournalEntry> already_posted;
  std::uint64_t journal_sound_length = 0;
  // The next group to post, from 1.
  int next_group = 1;
  // This run's copy of the sheets it prints, kept until the next posting
  // (sections/audit_copy.h), so that no sheet is lost to the printer.
  AuditCopy* sheet_copy = nullptr;
  // Each client's receivable where the history ended when this run began
  // (books/client_accounts.h): a balance due the client file holds otherwise
  // was changed outside the posting, and the posting dates it today.
  std::map<int, data::Cents> history_balances;
  // Set once the batch is marked as posted: a printer failing after that
  // has lost no posting, only paper.
  bool books_posted = false;

  void reached(WritePoint point) const {
    if (write_watch) write_watch(point);
  }

 private:
  data::RecordBytes entry_records_;
  std::vector<data::DailyEntry> group_entries_;  // the last group's, their texts' room kept
};

// The program's frame, the frame drawn for its warnings, and the one of the
// no-records and advice screens.
ProgramFrame program_frame();
ProgramFrame warning_frame();
ProgramFrame advice_frame();

// Shows the WARNING box with `lines` and one empty line after them; true for Continue.
bool warning_continues(Host& host, std::span<const std::string> lines);

Step check_journal(PostingSession& session);
Step unstored_entries_check(PostingSession& session);
Step first_warning(PostingSession& session);
Step posted_batch_check(PostingSession& session);
Step printer_screen(PostingSession& session);
Step load_ledgers(PostingSession& session);
Step load_entries(PostingSession& session);
Step check_clients(PostingSession& session);
Step post_client(PostingSession& session);
Step end_of_run(PostingSession& session);

// The first stored figure or worked-out result of the posting that would not
// be a finite number, named by its file, record and field; none when every
// one is.
std::optional<std::string> unfinite_figure(PostingSession& session);

// Resuming a stopped posting: checks that the journalled clients are the
// batch's first groups, writes their records again and opens the journal
// after them; false when the journal does not fit the batch.
bool finish_journalled_clients(PostingSession& session);
void report_journal_mismatch(PostingSession& session);

// The posting history: a client's transactions as its sheet printed them
// (`as_read` is its ledger record before the posting), and the batch's
// closing line; each on the disk when it returns, and never twice.
void append_client_history(PostingSession& session, const ClientGroup& group, const data::ClientLedger& as_read,
                           double new_balance_due, std::span<const data::DailyEntry> entries);
void append_batch_end_to_history(PostingSession& session);

}  // namespace lx::posting
